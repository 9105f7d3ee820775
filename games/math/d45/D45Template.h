// The authored object tree of fill the blank, signs or numbers (D45), made from its bundle's template
// parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D45's template: the controller on the root "D45"; the backdrop "BackGround"; the board "Board" and the
// question label "Question"; three buttons "Answers/Answer1".."Answer3", each with a box collider (off until
// play begins), a sprite, a D45Click, the label "Label" (first child) and the sign picture "Sign" (second
// child). Parameters: the pictures "background", "board", "button", "buttonTrue", "equal", "greater" and
// "less", the clips "appearSounds" (a list), and the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildD45Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
