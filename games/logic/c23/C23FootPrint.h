// A path-maze footprint.
#pragma once

#include "engine/core/Component.h"

namespace kibo {

// On a footprint: it removes itself 1 s after it was made.
class C23FootPrint : public engine::Cloneable<C23FootPrint> {
public:
    void awake() override;
    // Remove the footprint after its time.
    void Disappear();
};

} // namespace kibo
