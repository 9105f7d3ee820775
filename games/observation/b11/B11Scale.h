// Feed the animals: a thought bubble that grows out of its animal's head.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kibo {

// Added to a bubble at run time: hides it and parks it on the animal's child 1 at once, and on its first
// frame grows it back to its authored scale and place.
class B11Scale : public engine::Cloneable<B11Scale> {
public:
    // The bubble's authored local scale and its world position when the component was added.
    engine::Vec3 scale{1, 1, 1};
    engine::Vec3 oldPos{};

    void awake() override;
    void start() override;
};

} // namespace kibo
