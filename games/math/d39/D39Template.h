// The authored object tree of dot-pattern boards (D39), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D39's template: the controller on the root "D39"; the backdrop "BackGround"; the boards "Board1" and
// "Board2" (each with its art "Art"); the operator label "Dau" between them, the label "Equals" and the
// result slot "Slot" with its label "Result"; the hidden dot template "Spam"; the answer buttons
// "Answers/Answer1" to "Answer4", each with its label "Label" as first child, a box collider and D39Click.
// Parameters name the pictures "background", "board", "slot" and "button", the clips "appearSounds" (a list),
// and hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildD39Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
