// The authored object tree of shoe pairs (B64), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B64's template: the controller on the root "B64", the backdrop "BackGround", two shelf boards "Shelf1"
// and "Shelf2" holding the pairs "Pairs/Pair1" to "Pair7" (each with the shoes "Left" and "Right"), and the
// loose places "Loose/Shoe1" to "Shoe7" below (sprite, box collider and B64DragObj each). Parameters name
// the pictures "background", "shelf" and "shoes" (a list, each picture named by its own name) and the clips
// "playSounds" (a list), and hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildB64Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
