// A bush-game answer: one of the three animals.
#pragma once

#include "framework/games/RingAnswer.h"
#include "games/observation/b61/B61GameController.h"

namespace kibo {

// Linked to its controller when the items arrive; `isCorrectAnswer` marks the animal that was heard.
class B61Answer : public engine::Cloneable<B61Answer, RingAnswer<B61GameController>> {
protected:
    // Wrong: the red pulse. Right: no more replays, the right sound and ring, the lock closed for good, and
    // the bushes' sequence.
    void onTap() override;
};

} // namespace kibo
