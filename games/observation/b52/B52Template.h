// The authored object tree of two topics (B52), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B52's template: the controller on the root "B52"; "Background"; "GameZone" with "Pics" (the holders
// "Pic1" and "Pic2") and "Canvas" (a world canvas with the strip "Slider": its viewport's "Content" holds
// every item, named after its word, and the marker "Pos1"); the inactive topic templates under "Topics",
// each a picture with its shadows; the slide-in outputs "Bang1", "Bang2". Parameters: "background",
// "strip" (pictures), "topics" (a list of {"name", "picture", "shadows": [{"name", "picture", "x", "y"}]}),
// "items" (a list of {"name", "picture", "sound", "soundVI"}), the clips "bang1", "bang2", and the level
// sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildB52Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
