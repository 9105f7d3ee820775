// The authored object tree of sorting (C7), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// C7's template: the controller on the root "C7", the backdrop "Background", the containers "Dustbin",
// "Box" and "Sink" (picture, box collider and a child "Mask" with a sprite mask over the picture) and the
// objects "1", "2" and "3" (picture, body and C7Drag; their colliders come when they have grown).
// Parameters name the pictures "background", "dustbin", "box" and "sink" and the clips "appearSounds" (a
// list), and hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildC7Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
