// Sizes (D34): a decoration that drifts to the right and back for as long as it lives.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace kibo {

class D34Move : public engine::Cloneable<D34Move> {
public:
    // The start position in world space.
    engine::Vec2 OldPos{};

    // Store the start and begin drifting (the decoration calls it when it starts).
    void SetOldPos();
    void start() override { SetOldPos(); }

private:
    engine::Routine Move();
};

} // namespace kibo
