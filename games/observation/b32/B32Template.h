// The authored object tree of spot the differences (B32), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B32's template: the controller on the root "B32" with a box collider over the play area, the backdrop
// "BackGround", the stars "Stars/Star1"... ("starCount" of them, picture "star", switched off; "starLit" is
// the lit star) and the flying effect "HieuUng" (its first child "Trail" turned along the flight, then the
// picture "effect"). Also "background" and the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildB32Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
