// A same-size answer: the picture at one of the four sizes.
#pragma once

#include "framework/games/RingAnswer.h"
#include "games/observation/b59/B59GameController.h"

namespace kibo {

// Linked to its controller when the board is built; `isCorrectAnswer` marks the television's size.
class B59Answer : public engine::Cloneable<B59Answer, RingAnswer<B59GameController>> {
protected:
    // Wrong: the red pulse. Right: the right sound and ring, the lock closed for good, the end routine.
    void onTap() override;
};

} // namespace kibo
