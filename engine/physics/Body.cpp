/*
 * Registers a waking body with its world's physics system, if it has a world.
 */
#include "engine/physics/Body.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

void Body::awake() {
    if (World* w = world()) w->system<PhysicsSystem>().addBody(*this);
}

} // namespace engine
