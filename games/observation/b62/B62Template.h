// The authored object tree of where the pipes lead (B62), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B62's template: the controller on the root "B62", the backdrop "BackGround", the figure "Ani" at the
// source (a skeleton whose animation 0 is "action" and 1 "idle", from the frame lists of "figure":
// {"action": [...], "idle": [...], "actionSeconds", "idleSeconds"}), the layouts "Pipes/<name>" (hidden; one
// per entry of "pipes": {"name", "lines": [[[x, y], ...], ...]}, drawn as pipes) and the containers
// "Answers/Answer1"... ("answers": their x places; picture "container", with the water "water" drawing
// "water"; a box collider and a B62Answer each). Also "background" and the level sets.
std::shared_ptr<engine::GameObject> buildB62Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
