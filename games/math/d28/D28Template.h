// The authored object tree of count and tap (D28), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D28's template: the controller on the root "D28"; the "BackGround"; "Spots" with twenty picture spots
// "Spot1".. (row by row, at scale 0); "Buttons" with "Button1".."Button3" (a box collider, a D28Button and
// the inactive children "Up", "Down" and "Num"); the particle effect "Sparkle"; the sound sources "Bam" and
// "Nha". Parameters: the picture "background", the list "butImgs" of objects with the pictures "nonPress"
// and "press", the clips "bam" and "nha"; the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildD28Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
