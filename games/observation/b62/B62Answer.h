// A container of B62.
#pragma once

#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class B62GameController;

// A tap under the open lock closes it: the right container's water rises as the figure acts, a wrong one
// sounds wrong and reopens the lock after `duration`.
class B62Answer : public engine::Cloneable<B62Answer, TapItem> {
public:
    engine::Ref<B62GameController> controller;
    bool isAnswer = false;
    // Seconds the lock stays closed after a wrong tap.
    float duration = 0.5f;

    engine::Routine Correct();
    engine::Routine Wrong();

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override;
    void onTap() override;
};

} // namespace kibo
