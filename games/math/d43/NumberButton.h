// The check button of the make-the-number games.
#pragma once

#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class MakeNumberController;

// A press counts (the controller's Check) while the gate is open and no press is being handled; the next
// press is taken 0.5 s later at the earliest.
class NumberButton : public engine::Cloneable<NumberButton, TapItem> {
public:
    engine::Ref<MakeNumberController> controller;
    // A press is being handled.
    bool clicked = false;

    // One press: Check, then the 0.5-s lock.
    engine::Routine Click();
    void remapReferences(const engine::Remap& r) override;

protected:
    bool acceptsTap() const override;
    void onTap() override { startRoutine(Click()); }
};

// D44's button is the plain one; D43's pulses (D43But.h).
class D44But : public engine::Cloneable<D44But, NumberButton> {};

} // namespace kibo
