// The authored object tree of what goes with it (B57), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B57's template: the controller on the root "B57" (its own sprite the backdrop), the board "Board" on its
// frame "BoardFrame", the answers "Answers/Answer1" to "Answer3" (each its frame sprite, the picture child
// "img", a circle collider, a hidden ring and B57OnClick). Parameters name the pictures "backgrounds" (a
// list), "boardFrame", "answerFrame" and "correct" and the clips "appearSounds" (a list), and hold the
// level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildB57Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
