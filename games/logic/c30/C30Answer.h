// A tail bubble: floats, and bursts when it holds the animal's tail.
#pragma once

#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class C30GameController;

// One bubble with the children "img" (the tail), "bubble" (its picture) and "Slash" (the burst).
class C30Answer : public engine::Cloneable<C30Answer, TapItem> {
public:
    // The controller.
    engine::Ref<C30GameController> controller;
    // The bubble holds the right tail.
    bool isAnswer = false;

    // The endless float, from where the bubble first is.
    engine::Routine Floatting();
    // The burst of the right bubble.
    engine::Routine Popping();
    // A wrong bubble: red and white flashes, the bubbles refused for 0.5 s.
    engine::Routine ChooseWrong();

    void start() override;
    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override { return !burst_; }
    void onTap() override;

private:
    bool burst_ = false;
};

} // namespace kibo
