// Fill the blank on boards (D46): one answer board.
#pragma once

#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class D46GameController;

// An answer board: a collider for taps and its label at "content"/"w".
class D46Answer : public engine::Cloneable<D46Answer, TapItem> {
public:
    engine::Ref<D46GameController> controller;
    // This board shows the right answer.
    bool isAnswer = false;
    // Seconds of the pause after a tap.
    float duration = 0.5f;

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    void onTap() override;
};

} // namespace kibo
