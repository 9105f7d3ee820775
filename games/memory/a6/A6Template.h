// The authored object trees of A6 and A6Z, made from their bundles' template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// A6's template: the controller on the root "A6" with the markers "Pos1" and "Pos2" (its first child the
// rows' right end), the card holder "Cards" (the root's third child) and the inactive card template "Card"
// (face, cover child 0, picture child 1, collider, card behaviour). Parameters name the pictures
// "cardBack" and "cardFace" and the clips "MoBai" and "UpBai", and hold the level sets "ViLevel" and
// "EngLevel".
std::shared_ptr<engine::GameObject> buildA6Template(const engine::Json& params, const AssetResolver& assets);
// A6Z's template: the same tree on the root "A6Z" with A6Z's controller and card behaviour.
std::shared_ptr<engine::GameObject> buildA6ZTemplate(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
