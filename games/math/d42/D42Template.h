// The authored object tree of the number train (D42), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D42's template: the controller on the root "D42", "Background", the train "Train" (places "Pos1" to
// "Pos5", the engine "head" with its body "img" and wheels "wheel1" and "wheel2"), ten inactive wagons
// "Toa1".. (picture, plate "Num" with its text "txt", wheels "w", box collider, D42Toa) and "GameZone" with
// the loose places "sPos1" to "sPos5". Parameters name the pictures "background", "engine", "wheel",
// "wagon", "plate" and "wagonWheels" and the clips "departure" and "appearSounds" (a list), and hold the
// level sets.
std::shared_ptr<engine::GameObject> buildD42Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
