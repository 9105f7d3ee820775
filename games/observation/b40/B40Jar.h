// A jar of B40.
#pragma once

#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class B40GameController;

// A tap under the open jar lock closes it and answers: the right jar's effects and the end, or the wrong
// sound and the lock open again after half a second.
class B40Jar : public engine::Cloneable<B40Jar, TapItem> {
public:
    engine::Ref<B40GameController> controller;
    bool isAnswer = false;

    engine::Routine Correct();
    engine::Routine Wrong();
    engine::Routine DoneGame();

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override;
    void onTap() override;
};

} // namespace kibo
