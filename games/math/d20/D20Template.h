// The authored object tree of pizza order (D20), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D20's template: the controller on the root "D20"; the backdrop "BackGround"; the pizza "Pizza" (its
// collider named so); the phone "Phone" with "Text1", "Text2", "obj1", "obj2" and "Button" (D20PhoneBut,
// the hint arrow "mui ten" and its ends "ArrowFrom" and "ArrowTo"); the jars "Jars/Jar1"... below the view
// (each with a box collider, D20Jar and its hidden topping template "Food": picture, circle collider, body,
// D20Food) and the places "Jars/Pos1" and "Jars/Pos2"; the effect "Particle"; the outputs "AmBat" and
// "AmThaDo". Parameters name the pictures "background", "pizza", "phone", "button" and "arrow", the jars
// "jars" (a list of {"jar", "topping"} picture names, two or more), the clips "jump" and "place", and hold
// the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildD20Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
