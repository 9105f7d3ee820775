// A bush-game answer: one of the three animals.
#pragma once

#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class B61GameController;
class AnswerRing;

// Taps are taken once the items have linked the answer to its controller and while the lock is open.
class B61Answer : public engine::Cloneable<B61Answer, TapItem> {
public:
    // Set when the items arrive.
    engine::Ref<B61GameController> controller;
    // This is the animal that was heard.
    bool isCorrectAnswer = false;

    // The red pulse of a wrong tap; the lock is closed for its length and reopens after it.
    engine::Routine chooseWrong();

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override;
    void onTap() override;

private:
    AnswerRing* ring() const;
};

} // namespace kibo
