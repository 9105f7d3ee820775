// The authored object tree of put them back (A13), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// A13's template: the controller on the root "A13", the backdrop "BackGround", the places "Places/Place1" to
// "Place6" scattered over the left of the picture (sprite renderer, box collider and A13Item each), the
// column's ends "TopPos" and "BotPos" on the right, and the output "JumpSound". Parameters name the picture
// "background" and the clip "jumpSound", and hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildA13Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
