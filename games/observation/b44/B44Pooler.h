// The pool of B44's duck units.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kibo {

// Makes `poolSize` hidden copies of the unit when it starts; hands out the first unit not active in the
// scene, or a new hidden copy when every unit is in use.
class B44Pooler : public engine::Cloneable<B44Pooler> {
public:
    std::shared_ptr<engine::GameObject> objectToPool;
    int poolSize = 0;
    std::vector<engine::Ref<engine::GameObject>> pooledObjects;

    engine::GameObject* GetPooledObject();
    // Hide an object and append it to the pool.
    void AddObjectToPool(engine::GameObject* obj);
    // Take an object out of the pool (nothing when it is not in it).
    void RemoveObjectFromPool(engine::GameObject* obj);

    void start() override;
    void remapReferences(const engine::Remap& r) override { r(pooledObjects); }

private:
    engine::GameObject* makeUnit();
};

} // namespace kibo
