// Base of a tap-to-choose answer that carries its verdict: a tap under the controller's open lock closes it
// and starts the answer's Correct or Wrong routine.
#pragma once

#include "engine/core/Ref.h"
#include "framework/games/AnswerLock.h"
#include "framework/games/TapItem.h"
#include "framework/sound/SoundManager.h"

namespace kibo {

// `Controller` has the tap lock `AnswerLock answerIsAble`. The right answer takes the win (the lock stays
// closed for good) and runs Correct, the leaf's effect; a wrong one sounds wrong and reopens the lock after
// `duration`.
template <class Controller> class LockedAnswer : public TapItem {
public:
    // The game's controller (taps are ignored until it is set).
    engine::Ref<Controller> controller;
    bool isAnswer = false;
    // Seconds the lock stays closed after a wrong tap (leaves may use it for their effect too).
    float duration = 0.5f;

    // The right answer's effect and the end.
    virtual engine::Routine Correct() = 0;
    // A wrong answer's effect; one with more to show overrides it and reopens the lock itself.
    virtual engine::Routine Wrong() {
        SoundManager::Instance()->PlayInCorrectSound();
        co_await engine::wait(duration);
        if (controller) controller->answerIsAble.reopen();
    }

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override { return controller && controller->answerIsAble.isOpen(); }
    void onTap() override {
        if (isAnswer) {
            controller->answerIsAble.takeWin();
            startRoutine(Correct());
        } else {
            controller->answerIsAble.close();
            startRoutine(Wrong());
        }
    }
};

} // namespace kibo
