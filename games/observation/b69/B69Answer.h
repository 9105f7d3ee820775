// An answer place of B69.
#pragma once

#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class B69GameController;

// A tap under the open lock closes it: the right answer loses its tint with a burst, a wrong one sounds
// wrong and reopens the lock after `duration`.
class B69Answer : public engine::Cloneable<B69Answer, TapItem> {
public:
    engine::Ref<B69GameController> controller;
    bool isAnswer = false;
    // Seconds of the lock after a wrong tap and of the colour change on the right one.
    float duration = 0.5f;

    engine::Routine Correct();
    engine::Routine Wrong();

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override;
    void onTap() override;
};

} // namespace kibo
