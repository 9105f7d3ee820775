// The authored object tree of apples into the basket (D35), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D35's template: the controller on the root "D35"; the backdrop "BackGround"; the tree "Tree" with the
// apple spots "Spot1" to "Spot10"; the basket "Ro" with its label "Num"; the apple template
// "Templates/Apple" (at scale 0, with a picture, a circle collider and D35Apple); the character "Ani"
// (animations opening, right, idle); the outputs "Cuoi" and "Appear". Parameters name the pictures
// "background", "basket" and "apple", the list "trees", the clips "laugh" and "appearSounds" (a list), the
// character's frames "character" (an object of frame lists by animation name), and hold the level sets
// "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildD35Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
