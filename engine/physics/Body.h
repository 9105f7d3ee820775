// The marker of objects whose colliders report contacts.
#pragma once

#include "engine/core/Component.h"

namespace engine {

// A body moved by code: its object's colliders, and those of descendants without an enabled body of their
// own, report contacts and triggers against every other collider. Pairs where neither side has a body are
// not reported; colliders of one body never report against each other. Disabling the body stops reporting.
class Body : public Cloneable<Body> {
public:
    // Registers with the world's physics.
    void awake() final;
};

} // namespace engine
