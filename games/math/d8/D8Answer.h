// Counter boxes (D8): one answer box.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/TapItem.h"

namespace kibo {

class D8GameController;

// A box: a collider, the row of counters, "SpawnPos" where the row begins and the border "Bor".
class D8Answer : public engine::Cloneable<D8Answer, TapItem> {
public:
    engine::Ref<D8GameController> controller;
    // This is the right box.
    bool isAnswer = false;

    // The right box: the right border, and the end 2.5 s later.
    engine::Routine Correct();
    // A wrong box: the wrong border for 0.5 s, then taps again.
    engine::Routine Wrong();

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override;
    void onTap() override;

private:
    void showBorder(const SpritePtr& border);
};

} // namespace kibo
