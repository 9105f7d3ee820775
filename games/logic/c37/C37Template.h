// The authored object tree of missing numbers (C37), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// C37's template: the controller on the root "C37", the backdrop "BackGround", "GameZone" with the suitcase
// "Vali" (shown) and "Open" (hidden), the boxes "Boxes/Box1" to "Box9" (a picture starting at scale 0 with
// the text "num", "?" as authored), the cards "Answers/Answer1" to "Answer3" (or two, by "cards") (a picture,
// a box collider, C37Answer and the empty text "nums") and the writing sound "GoSo". Parameters name the
// pictures "background", "box", "card", "correctCard", "suitcase" and "suitcaseOpen" and the clip "write",
// and hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildC37Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
