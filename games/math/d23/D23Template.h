// The authored object tree of numeral tracing (D23), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D23's template: on the root "D23" the controller, the tracing board and the shared ink; the backdrop
// "BackGround"; "TextContainer" (where each template's copy goes); the pens "Pointer" (the child's: the
// right-answer sound at each stroke's end) and "PointerTut" (the demo's), each with its picture as first
// child, a circle collider, `speed` and the press sound; the camera mirror "Mirror" (a world-space canvas
// with the raw image "CameraScreen"). Parameters: pictures "background", "pen" and "demoPen", the clip
// "click", the number "speed" (the demo's, world units per second) and the level sets.
std::shared_ptr<engine::GameObject> buildD23Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
