// The authored object tree of big and small balloons (B46), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B46's template: the controller on the root "B46"; the backdrop "Background"; the deer "Deer" and the mouse
// "Mouse" (a picture and a skeleton each) with two hands "HandL", "HandR" holding two places each ("Place1",
// "Place2", inactive, a placeholder sprite each); the inactive balloon template "Balloon" (collider, "img",
// "imgCorrect", "rope", "nut" and its loop points "WayPoints/P1".."P4"); the voices. Parameters name the
// pictures "background", "deer", "mouse", "place", the lists "bigBalloons", "smallBalloons", "heldBalloons",
// the clips "deerRight", "deerWrong", "mouseRight", "mouseWrong", and hold the level sets "ViLevel" and
// "EngLevel".
std::shared_ptr<engine::GameObject> buildB46Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
