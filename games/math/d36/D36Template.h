// The authored object tree of compare groups (D36), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D36's template: the controller on the root "D36"; the backdrop "BackGround"; the boards "Left" and "Right"
// (each with its art "Board", the markers "pos1" and "pos2" and the group's parent "Item"); the sign holder
// "Sign" with its frame and hidden label "dau"; the buttons "Answers/Less", "Equal", "Greater" (pop-in
// order), each with a box collider, D36Answer and a hidden label "dau"; the outputs "UpSound" and
// "PopSound". Parameters name the pictures "background", "board", "holder", "pop" and "down", the clips
// "up", "appearSounds" (a list) and "signNames" (a list, each clip named by its sign's name), and hold the
// level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildD36Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
