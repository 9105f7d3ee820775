// The authored object trees of A1 and A1Z, made from their bundles' template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// A1's template: the controller on the root "A1", the card container "Game", the inactive card template
// "Card" at the deck (collider, card behaviour, face with its picture holder, back) and the three clips.
// Parameters name the pictures "cardBack" and "cardFace" and the clips "chiaBai", "MoBai" and "UpBai", and
// hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildA1Template(const engine::Json& params, const AssetResolver& assets);
// A1Z's template: the same tree on the root "A1Z" with A1Z's controller and card behaviour.
std::shared_ptr<engine::GameObject> buildA1ZTemplate(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
