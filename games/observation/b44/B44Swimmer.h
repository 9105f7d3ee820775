// The swimming of a B44 duck unit.
#pragma once

#include "engine/core/Component.h"

namespace kibo {

// Moves the unit towards smaller world x at a constant speed while `swimming` is set.
class B44Swimmer : public engine::Cloneable<B44Swimmer> {
public:
    // Units per second.
    float speed = 1.2f;
    bool swimming = true;

    void update() override;
};

} // namespace kibo
