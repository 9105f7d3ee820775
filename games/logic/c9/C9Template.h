// The authored object trees of the jigsaws C9 and C9Z, made from their bundles' template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// The jigsaw's template: the controller on the root ("C9" or "C9Z"); a world-space canvas "Canvas" holding
// "baseImageBackground", "baseImage" (the sheet, the slot picture) with "baseImageSprite" inside, the slots
// "posPiece1" and "posPiece2", the waiting point "posPieceBase" (out of the picture, right), the inactive
// piece sets "twoByTwo", "threeByThree" and "fourByFour" (children "Piece 1"... row by row from the upper
// left, each with a box collider, a rect mask and the game's piece behaviour) and "pullingPieceContainer"
// last. Parameters: the picture list "backGrounds", the picture "slot" and the clip "clipPickup"; the level
// sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildC9Template(const engine::Json& params, const AssetResolver& assets);
std::shared_ptr<engine::GameObject> buildC9ZTemplate(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
