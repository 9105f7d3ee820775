// The authored object tree of copy the line (A9), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// A9's template: the controller on the root "A9"; the backdrop "Background"; two 3 x 3 grids of dots,
// "DotsXample" (no colliders: touches there would be judged against the example) and "DotsPlay" (a circle
// collider each), their dots "Dot0".."Dot8" numbered alike; the lines "LineXample" and "LinePlay". Parameters
// name the pictures "background", "board" and "dot", the clips "clipTouch" and "clipUnTouch", and hold the
// level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildA9Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
