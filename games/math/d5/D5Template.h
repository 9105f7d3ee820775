// The authored object trees of number order (D5 and D11), made from their bundles' template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D5's template: the controller on the root "D5"; the backdrop "BackGround"; the slots "Questions/Slot1"...
// in a row, each with its text child; as many token tiles "Answers/Answer1"... scattered below, each with a
// sprite renderer, a text child, a polygon collider and a D5ClickAndDrag; the chest "Chest" with its lid
// "Napruong" (an animator with the state "Open" and a sprite renderer). Parameters: "count" (slots and
// tiles, 3 to 6, default 5), the pictures "background", "slot", "tile", "chest" and "lid", the clips
// "appearSounds" (a list) and "moruong", and the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildD5Template(const engine::Json& params, const AssetResolver& assets);

// D11's template: the controller on the root "D11"; the backdrop "BackGround"; five targets "Targets/Pos1"...
// in a row; five cards "Cards/Card1"... scattered below, each with a sprite renderer (its face), a text
// child, a polygon collider and a D11Anwers. Parameters: the pictures "background", "target" and "faces"
// (a list, five or more), the clips "appearSounds" (a list), and the level sets.
std::shared_ptr<engine::GameObject> buildD11Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo
