// The authored object tree of count into the bag (D18), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D18's template: the controller on the root "D18"; the backdrop "BackGround"; the cloth "Khan"; the bags
// "Bag1" and "Bag2" (picture, animator with the flags "isCorrect", "isRemove" and "isWrong", label
// "Number"); the fruit template "Templates/Fruit" (picture, box collider, D18Fruit); the hint hand "Tay"
// (hidden) and its target "TayPos"; the mascot "Mascot" (animations opening, right, idle, wrong).
// Parameters name the pictures "background", "cloth", "bag", "hand", the lists "fruitsLarge" and
// "fruitsSmall" (five or more each), the clip "fall", the mascot's frames "mascot" (an object of frame
// lists by animation name), and hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildD18Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
