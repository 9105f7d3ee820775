// A same-size answer: the picture at one of the four sizes.
#pragma once

#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class B59GameController;
class AnswerRing;

// Taps are taken once the board has linked the answer to its controller and while the controller's lock
// is open.
class B59Answer : public engine::Cloneable<B59Answer, TapItem> {
public:
    // Set when the board is built.
    engine::Ref<B59GameController> controller;
    // This answer has the television's size.
    bool isCorrectAnswer = false;

    // The red pulse of a wrong tap; the lock reopens after it.
    engine::Routine chooseWrong();

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override;
    void onTap() override;

private:
    AnswerRing* ring() const;
};

} // namespace kibo
