// Counter boxes (D8): one answer box.
#pragma once

#include "framework/core/KiboLibraryItem.h"
#include "framework/games/LockedAnswer.h"
#include "games/math/d8/D8GameController.h"

namespace kibo {

// A box: a collider, the row of counters, "SpawnPos" where the row begins and the border "Bor".
class D8Answer : public engine::Cloneable<D8Answer, LockedAnswer<D8GameController>> {
public:
    // The right box: the right border, and the end 2.5 s later.
    engine::Routine Correct() override;
    // A wrong box: the wrong border for 0.5 s, then taps again.
    engine::Routine Wrong() override;

private:
    void showBorder(const SpritePtr& border);
};

} // namespace kibo
