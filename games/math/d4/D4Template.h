// The authored object tree of find the group (D4), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D4's template: the controller on the root "D4"; the backdrop "BackGround"; the board "Board" with the
// number "Num"; the groups "Groups/0", "1" and "2" (each with a box collider and D4Scripts); the basket
// "Gio"; the item templates "Templates/Item0" to "Item2". Parameters name the pictures "background",
// "board", "basket" and "items" (a list of three), the clips "appearSounds" (a list), and hold the level
// sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildD4Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
