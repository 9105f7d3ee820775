// The authored object tree of find the twins (B63), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B63's template: the controller on the root "B63" (its own sprite the backdrop), the answer places
// "Answers/Answer1" to "Answer6" in two rows (each its picture sprite and B63OnClick; the collider comes
// at play). Parameters name the pictures "backgrounds" (a list) and the clips "appearSounds" (a list) and
// "pick", and hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildB63Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
