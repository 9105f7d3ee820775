// Putting pictures on objects at play time.
#pragma once

#include "engine/core/GameObject.h"
#include "framework/core/KiboLibraryItem.h"

namespace kibo {

// Set the picture of the object's sprite renderer; nothing without the object or the renderer.
void setSpriteOf(engine::GameObject* obj, const SpritePtr& sprite);

} // namespace kibo
