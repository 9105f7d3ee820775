// The authored object tree of the hidden part (B60), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B60's template: the controller on the root "B60", the backdrop "bg", the picture "GameZone/Tv/img" with the
// white patch "GameZone/Tv/WhiteImage" and nine candidate places "GameZone/Tv/Pos1" to "Pos9" (a 3 x 3 grid
// of parts), the frames "Answers/Answer1" to "Answer3" (each a circle collider, its ring, B60Answer and the
// masked window "khung" onto the picture "khung/img", grown from nothing) and the appear output
// "AppearSound". Parameters name the pictures "backgrounds" (a list), "frame" and "patch" and the clips
// "appearSounds" (a list), and hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildB60Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
