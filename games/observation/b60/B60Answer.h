// A hidden-part frame: shows one part of the picture; the right one flies onto the patch.
#pragma once

#include "framework/games/RingAnswer.h"
#include "games/observation/b60/B60GameController.h"

namespace kibo {

// Linked to its controller in the template; `isCorrectAnswer` marks the frame showing the covered part.
class B60Answer : public engine::Cloneable<B60Answer, RingAnswer<B60GameController>> {
public:
    // Grow into view.
    engine::Routine Appear();
    // The right frame: green ring, the frame flies onto the patch, the word, then the end routine.
    engine::Routine ChooseCorret();

protected:
    void onTap() override;
};

} // namespace kibo
