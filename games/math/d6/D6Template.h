// The authored object tree of feed the characters (D6), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D6's template: the controller on the root "D6"; the backdrop "BackGround"; the characters "Characters/
// Bear", "Pig" and "Frog" (each with a skeleton of the animations "idle", "dung" and "sai", and its group
// "0", "1" or "2" with a box collider and D6Move); the number boards with the labels "One", "Two" and
// "Three"; the item templates "Templates/Item0" to "Item2". Parameters name the pictures "background",
// "board" and "items" (a list of three), the clips "right", "wrong" and "appearSounds" (a list), the
// characters' frames "characters" (a list of three objects of frame lists by animation name), and hold the
// level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildD6Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
