// The authored object tree of tail bubbles (C30), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// C30's template: the controller on the root "C30", the backdrop "BackGround", the animals' parent "ani"
// (one inactive child per entry of "animals", named by its "name" in lower case, a skeleton with the
// entry's "animations" in order: each {name, seconds, frames}), the bubbles "Bubbles/Bubble1" to "Bubble4"
// (circle collider, C30Answer, the children "img", "bubble" and "Slash", a hidden skeleton with the
// "burst" frames) and the prompt output "AnimalSound". Parameters name the pictures "background", "bubble"
// and "tails" (a list, each named by its animal's key) and the clips "sounds" (a list, likewise), and hold
// the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildC30Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
