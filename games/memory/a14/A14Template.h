// The authored object tree of chest memory (A14), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// A14's template: the controller on the root "A14", the backdrop "BackGround", the chest "Chest" with its
// lid frames "Lid1".. (closed first), the row ends "SpawnPoint1", "SpawnPoint2" and the point in the chest
// "SpawnPoint3", the chest's target "ChestTarget", the frames "Khung1" and "Khung2" (each a sprite, a box
// collider, A14Answer and the children "SpawnPoint", "Moving1", "Moving2"; off), the picture template
// "Picture" (off) and the outputs "FlyIn" and "SlideOut". Parameters name the pictures "background",
// "chest", "lids" (a list, closed first) and "frame", the clips "flyIn" and "slideOut", and hold the level
// sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildA14Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
