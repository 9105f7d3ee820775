// The authored object trees of the make-the-number games D43 and D44, made from their bundles' template
// parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D43's template: the controller on the root "D43", "Background", the truck "Truck" (under "Road", off the
// field above, with slots "pos1" to "pos12"), the basket "Gio" (slots "pos1" to "pos12"), the button "But",
// the hand "Tay" (inactive) and the item template "Item" (inactive: picture, box collider, body, D43Item),
// with the sound sources. Parameters name the pictures "background", "truck", "basket", "button" and "hand"
// and the clips "truckIn", "truckOut", "pickUp" and "appearSounds" (a list), and hold the level sets.
std::shared_ptr<engine::GameObject> buildD43Template(const engine::Json& params, const AssetResolver& assets);

// D44's template: the controller on the root "D44", "Background" (an animated figure), the boat "Boat"
// (off the field above; its child "ani", a figure of three animations, holds "bf" with slots "pos1" to
// "pos12"), the sea "Sea" ("ani"/"bf" with slots "pos1" to "pos12"), the button "But" (with a figure
// "ani"), the hand and the item template. Parameters name the pictures "background", "boat", "sea",
// "button" and "hand" and the clips "boatIn", "boatOut", "pickUp" and "appearSounds".
std::shared_ptr<engine::GameObject> buildD44Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
