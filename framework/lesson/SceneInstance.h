// Reaching a scene's manager without making one anew.
#pragma once

#include "engine/core/World.h"

namespace kibo {

// The live instance of a Singleton<T> manager, or nullptr when no scene holds one. Unlike Instance(), it
// never creates: calls into the game scene's managers after the scene was left find nothing instead of making
// an empty manager in the next scene.
template <class T> T* sceneInstance() {
    if (T::Exists()) return T::Instance();
    engine::World* w = engine::World::current();
    return w ? w->findObjectOfType<T>() : nullptr;
}

} // namespace kibo
