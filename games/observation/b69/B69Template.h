// The authored object tree of the tinted copy (B69), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B69's template: the controller on the root "B69", the backdrop "BackGround", the question "Question" (on
// the frame "frame", its picture "img" grown from nothing), the answer places "Answers/Answer1"... ("places"
// of them, each on the frame with its picture "img" tinted "tint" and grown from nothing, a box collider
// and a B69Answer), the burst "Parti" and the appear output "AppearSound". Parameters name the pictures
// "background" and "frame" and the clips "appearSounds", and hold the level sets.
std::shared_ptr<engine::GameObject> buildB69Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
