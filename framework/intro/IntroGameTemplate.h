// The intro game's authored object tree, made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// The root "IntroGame" (controller and its audio output) with the background "bg", the picture "img", the
// hidden written words "textEng" and "textVi", the hidden recording indicator "goRecord" and the hidden
// figure "skele". Parameters: "backgrounds" and "ClipPreRecordEng"/"ClipPreRecordVi" (lists of picture and
// clip names), "recordIcon" (a picture name), and the level sets "ViLevel"/"EngLevel".
std::shared_ptr<engine::GameObject> buildIntroGameTemplate(const engine::Json& params,
                                                           const AssetResolver& assets);

} // namespace kibo
