// A hidden-part frame: shows one part of the picture; the right one flies onto the patch.
#pragma once

#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class B60GameController;
class AnswerRing;

// Taps are taken while the controller's lock is open.
class B60Answer : public engine::Cloneable<B60Answer, TapItem> {
public:
    // Linked in the template.
    engine::Ref<B60GameController> controller;
    // This frame shows the part under the patch.
    bool isCorrectAnswer = false;

    // Grow into view.
    engine::Routine Appear();
    // The red pulse of a wrong tap; the lock reopens after it.
    engine::Routine chooseWrong();
    // The right frame: green ring, the frame flies onto the patch, the word, then the end routine.
    engine::Routine ChooseCorret();

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override;
    void onTap() override;

private:
    AnswerRing* ring() const;
};

} // namespace kibo
