// A missing-numbers card: tapped, right when it lists exactly the missing numbers.
#pragma once

#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class C37GameController;

// One answer card; it takes taps while the controller's lock is open.
class C37Answer : public engine::Cloneable<C37Answer, TapItem> {
public:
    // The controller.
    engine::Ref<C37GameController> controller;
    // The card lists the missing numbers.
    bool isCorrectAnswer = false;

    // The right card: the suitcase opens, and the end follows 2.5 s after the tap.
    engine::Routine Correct();
    // A wrong card: the wrong sound, the cards refused for 0.5 s.
    engine::Routine Wrong();

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override;
    void onTap() override;
};

} // namespace kibo
