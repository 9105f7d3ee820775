// The authored object tree of the path maze (C23), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// C23's template: the controller on the root "C23"; "GameZone" with "GoalPos" (the grid's corner cell) and
// "Path" (where tiles are laid) and the animal "Character" (body, press box, "img", "middleBox", "Particle
// System Eatting") on the start; the start marker "Start"; the tile templates "Tiles/up", "down", "left",
// "right" and the themes' goal, backdrop and footprint under "Themes/<name>" (both inactive); the outputs
// "FootstepSound" and "AppearSound". Parameters: "themes", a list of objects with "name", "goalName" ("Goal
// Bird", "Goal Panda", "Goal Bee"...) and the pictures "character", "charWin", "food", "goal", "bg", "foot",
// "imgWayPath", "oStart" and the clip "amXuatHien"; the picture "goalPad" (under the goal's "dich"), the clip
// "footstep"; the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildC23Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
