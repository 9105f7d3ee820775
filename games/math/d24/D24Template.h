// The authored object tree of number path (D24), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D24's template: the controller on the root "D24"; the backdrop "BackGround"; the 18 floes "Ice1" to
// "Ice18" in scan order (rows of five from the upper left, the upper right and lower left corners empty),
// each with "icePic", "Mask", "num", a box collider (off) and D24Path; the character "AniList" with its
// views "AniFront" (shown), "AniBack", "AniUp" and "AniDown" (animations 0 greet, 1 hop, 2 idle);
// "GameZone" with "instructor" (its board "Num") and "WinPos" (the digit blank); "WinPoint" (where the
// character ends) and the outputs "WaterSound", "JumpSound" and "EndSound". Parameters name the pictures
// "background", "ices" (a list), "boardNumbers" and "floeNumbers" (the digits 0 to 9 each), "instructor",
// the clips "water", "jump" and "end", and hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildD24Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
