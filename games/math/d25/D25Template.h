// The authored object tree of number sequence path (D25), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D25's template: the controller on the root "D25"; the backdrop "BackGround"; the nine tiles "Tile1" to
// "Tile9" under "Grid" in three rows of three, 1.5 apart, each hidden at scale 0 with its chain-background
// sprite renderer, the plain tile "Base", the texts "NumTxt" and "Des", a box collider and D25Item; the win
// effect "Particle" and the outputs "Click", "Unclick" and "Appear". Parameters name the pictures
// "background", "tile" and "chainBackgrounds" (a list, four or more), the clips "click", "unclick" and
// "appear", and hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildD25Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
