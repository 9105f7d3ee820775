// The authored object tree of fill the blank with a fruit (D40), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D40's template: the controller on the root "D40"; the backdrop "BackGround"; the board "Board" behind the
// question "Question" (its label the first child); three buttons "Answers/Answer1".."Answer3", each with a
// box collider, a D40OnClick, the label "Label" (first child, clear until it fades in) and the fruit "Fruit"
// (second child, one of `HoaQua`). Parameters: the pictures "background", "board" and "fruits" (a list,
// three or more), the clips "appearSounds" (a list), and the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildD40Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
