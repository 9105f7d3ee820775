// The authored object tree of the equation slot machine (D9), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D9's template: the controller on the root "D9"; the "BackGround"; the equation "PhepTinh" with "Pos1",
// "Pos2", "Dau", "Bang", "NumY"/"Num", "NumX"/"Num" and the blank "OTrong" (its "numT" at scale 0 holds
// "Num"); "GameZone"/"Machine" with the machine's body, the lever "Cangat", the figures "ani1" and "ani2"
// and the world-space canvas "Reels" of three slots "Slot1".."Slot3" (each a masked window with a box
// collider and a D9Answer, the stone "da" with its text "Num", and the window frame "Da"); the sound sources
// "QuaySo" and "ChonDung". Parameters: the pictures "background", "box", "blank", "machine", "stone",
// "window", "gat" and "nor", the clips "quaySo" and "chonDung", the figures "figures" (each a list of frame
// picture paths); the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildD9Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
