// The authored object tree of body parts (B55), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B55's template: the controller on the root "B55", the backdrop "BG" with its overlay child "Overlay" and
// the word display "Text". Parameters: "backgrounds" (pictures of figure 0's backdrop; the first is shown
// until then), "overlay" (picture), "click" (clip), "wordsEng" and "wordsVi" (lists of {"word", "clip"}: the
// clip, named as its word), "figures" (object trees: a root carrying "B55Part" whose children are the
// parts, each with a polygon collider, a {"type": "B55PartOnClick", "soundENG": word, "soundVL": word} and
// its highlight as child 0), and the level sets "ViLevel" and "EngLevel", which get the figures.
std::shared_ptr<engine::GameObject> buildB55Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
