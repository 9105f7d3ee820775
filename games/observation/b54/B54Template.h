// The authored object tree of the odd one out (B54), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B54's template: the controller on the root "B54", the backdrop "BackGround", "GameZone" holding
// "firstBlockPos" (the top-left card's place), the flip sound "FlipSound", and the card template: "bg"
// drawing "cardBack" (its size spaces the board) with the picture "Pic" (switched off), the outline
// "OutLine" drawing "outline" (switched off until the right tap) and its waypoints at the card's corners, a
// box collider and a B54Block. "cardFace" is a card's face after its flip; "flip" the flip clip; "matrixSize"
// the cards per row and rows (6); "background" and the level sets "ViLevel" and "EngLevel" as usual.
std::shared_ptr<engine::GameObject> buildB54Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
