// The authored object tree of counter boxes (D8), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D8's template: the controller on the root "D8"; the "BackGround"; the text object "pt" (scale 0, its child
// "Word" a text renderer) on the "TextBoard"; "Answers" with "Box1".."Box3" (a picture, a box collider, a
// D8Answer, "SpawnPos" where the counters begin and the border "Bor"); the inactive templates "Item" (the
// counter) and "Gach" (the strike mark). Parameters: the pictures "background", "textBoard", "box", "gach",
// "correctBor" and "wrongBor", the picture list "LBD8" and the clip list "audioClips"; the level sets
// "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildD8Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
