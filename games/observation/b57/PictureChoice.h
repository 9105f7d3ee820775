// What the picture-choice games B57 and B63 share: the backdrop, the pictures fetched by key and the
// answers' colliders. Every random choice of both games comes from the engine's shared source.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"

namespace kibo {

// The object's own sprite becomes a random entry of `bg` (nothing when it is empty).
void showRandomBackdrop(engine::GameObject* obj, const std::vector<SpritePtr>& bg);

// Append each item's picture to `sprites`, in order. At the first missing item its index is logged as an
// error with " No Sprite Next Game" and the level cannot be played (ready reported); false then.
bool takePictures(const std::vector<LibraryItemPtr>& items, std::vector<SpritePtr>& sprites, GameFlow& flow);

// Switch the colliders of every answer on or off.
void setColliders(const std::vector<engine::Ref<engine::GameObject>>& answers, bool on);

} // namespace kibo
