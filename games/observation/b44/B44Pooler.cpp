/*
 * Keeps a growing list of hidden units and hands one out still hidden, so a caller must activate
 * it before asking again or it is offered the same unit.
 */
#include "games/observation/b44/B44Pooler.h"

#include <algorithm>

#include "engine/core/World.h"

namespace kibo {

void B44Pooler::start() {
    for (int i = 0; i < poolSize; ++i)
        makeUnit();
}

engine::GameObject* B44Pooler::makeUnit() {
    if (!objectToPool || !world()) return nullptr;
    engine::GameObject* unit = world()->instantiate(*objectToPool, gameObject());
    AddObjectToPool(unit);
    return unit;
}

engine::GameObject* B44Pooler::GetPooledObject() {
    // A unit under a hidden parent counts as free too, even when its own flag is set.
    for (const auto& unit : pooledObjects)
        if (unit && !unit->activeInHierarchy()) return unit.get();
    return makeUnit();
}

void B44Pooler::AddObjectToPool(engine::GameObject* obj) {
    if (!obj) return;
    obj->setActive(false);
    pooledObjects.emplace_back(obj);
}

void B44Pooler::RemoveObjectFromPool(engine::GameObject* obj) {
    std::erase_if(pooledObjects, [&](const engine::Ref<engine::GameObject>& r) { return r.get() == obj; });
}

} // namespace kibo
