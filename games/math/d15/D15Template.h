// The authored object tree of connect the dots (D15), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D15's template: the controller on the root "D15"; its first child the pen "Pen" (circle collider, body,
// a two-point line in world space, D15Drag, and its picture "Picture"); the backdrop "BackGround"; the
// finished picture "Sprite" (at scale 0). Parameters name the pictures "background" and "pen", and hold the
// level sets "ViLevel" and "EngLevel", whose records carry their dots ("SpamPos") as object trees.
std::shared_ptr<engine::GameObject> buildD15Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
