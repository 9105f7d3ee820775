// The authored object tree of the pattern gap (C34), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// C34's template: the controller on the root "C34", the backdrop "BackGround", the gaps' outlines "Holes",
// the slots "Slots/Slot1" to "Slot6" (a frame with the picture child "img") and the pieces "Pieces/Piece1"
// to "Piece3" (a piece picture with a polygon collider, switched off until the show opens them, and
// C34OnClick, resting at -110° with the picture child "img" at 110°). Parameters name the pictures
// "backgrounds" (a list), "slot", "hole" and "piece" and the clips "popSounds" (a list), and hold the level
// sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildC34Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
