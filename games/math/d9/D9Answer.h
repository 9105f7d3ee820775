// Equation slot machine (D9): one answer slot.
#pragma once

#include "framework/games/LockedAnswer.h"
#include "games/math/d9/D9GameController.h"

namespace kibo {

// A slot of the machine: a collider, the reel stone "da" (an interface text on a stone) and its window "Da".
// A wrong slot sounds wrong and takes taps again 0.5 s later.
class D9Answer : public engine::Cloneable<D9Answer, LockedAnswer<D9GameController>> {
public:
    // The right slot: its window shrinks, the blank shows the answer, the figures dance; the end 2.5 s later.
    engine::Routine Correct() override;
};

} // namespace kibo
