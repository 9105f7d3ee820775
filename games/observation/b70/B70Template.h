// The authored object tree of shape fit (B70), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B70's template: the controller on the root "B70", the board "Board" of 6 x 6 cells ("Cell x_y"), the
// piece containers "Piece1" to "Piece3" beside it (box collider and B70Answer each), the spots "Spots/Spot1"
// to "Spot3" and the appear output "AppearSound". Parameters name the pictures "cell" and "boardFrame" and
// the clips "appearSounds" (a list), and hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildB70Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
