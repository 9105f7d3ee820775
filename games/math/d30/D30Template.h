// The authored object tree of shape pairs (D30), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D30's template: the controller on the root "D30"; the backdrop "BackGround"; "GameZone" holding one
// inactive figure template per shape (named by the shape: D30Item, box collider, tinted skeleton and the
// child "face" with a skeleton of its own) and the sparkle "Sparkle"; the outputs "Appear" and "Click".
// The twelve places of spawnPos1 and the eight larger ones of spawnPos2 are local positions in "GameZone".
// Parameters: "background"; "figures", a list of {"name", "frames", "face"} (the shape's name, the frame
// pictures of its body and of its face); clips "appearSounds", "click", "namesVi" and "namesEng" (clips
// named by shape: an asset name or [shape, asset]); and the level sets.
std::shared_ptr<engine::GameObject> buildD30Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
