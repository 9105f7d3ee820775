// The authored object tree of the picture grid (C35), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// C35's template: the controller on the root "C35", the backdrop "BackGround", the grid "Grid/Cell1" to
// "Cell9" (three rows of three, or the number "rows" of the parameters: a frame with the picture child
// "img"), the cards "Cards/Card1" to "Card3" (box collider, C35Drag, the frame "Frame", the panel "Panel"
// with the picture "img"), stacked at the deck before the deal, and their win effects "Effects/Effect1" to
// "Effect3" (hidden). Parameters name the pictures "backgrounds" (a list), "cell", "cardFrame", "cardPanel",
// "question" and "effect" and the clip "deal", and hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildC35Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
