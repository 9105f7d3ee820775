// Equation slot machine (D9): one answer slot.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/games/TapItem.h"

namespace kibo {

class D9GameController;

// A slot of the machine: a collider, the reel stone "da" (an interface text on a stone) and its window "Da".
class D9Answer : public engine::Cloneable<D9Answer, TapItem> {
public:
    engine::Ref<D9GameController> controller;
    // This slot holds the right answer.
    bool isAnswer = false;

    // The right slot: its window shrinks, the blank shows the answer, the figures dance; the end 2.5 s later.
    engine::Routine Correct();
    // A wrong slot: the wrong-answer sound, taps again 0.5 s later.
    engine::Routine Wrong();

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override;
    void onTap() override;
};

} // namespace kibo
