// The authored object tree of same size (B59), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B59's template: the controller on the root "B59", the backdrop "BackGround", the television "TV" with its
// picture "Ani", the answers "Answers/Answer1" to "Answer4" (each with its picture "img", a circle
// collider, its ring and B59Answer, grown from nothing) and the appear output "AppearSound". Parameters name
// the pictures "backgrounds" (a list) and "tv" and the clips "appearSounds" (a list), and hold the level
// sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildB59Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
