// Shape pairs (D30): one animated figure.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/games/TapItem.h"

namespace kibo {

class D30GameController;

// A figure: a tinted skeleton with a "face" child and a box collider for taps.
class D30Item : public engine::Cloneable<D30Item, TapItem> {
public:
    engine::Ref<D30GameController> controller;
    std::string shape;
    engine::Color color{};
    // This figure is the first pick.
    bool picked = false;
    // The scale the figure was made with: the base of its appearance.
    engine::Vec3 localScale{1, 1, 1};

    // Grow to localScale times `offset`; ends after 0.25 s, when the next figure may start.
    engine::Routine Pop(float offset);
    // The second pick matches the first: both fly together and vanish in the sparkle.
    engine::Routine Correct();
    // It does not: both rock, then return to their size.
    engine::Routine Wrong();

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override;
    void onTap() override;
};

} // namespace kibo
