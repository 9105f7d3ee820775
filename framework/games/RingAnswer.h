// Base of the answers of the circle quizzes: a tap-to-choose answer with a ring, a controller that holds
// the tap lock, and the red pulse of a wrong tap.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/games/AnswerLock.h"
#include "framework/games/AnswerRing.h"
#include "framework/games/TapItem.h"
#include "framework/sound/SoundManager.h"

namespace kibo {

// `Controller` has the tap lock `AnswerLock answerIsAble`; a tap is taken while it is open. Leaves say what
// a taken tap does (a right one takes the win with answerIsAble.takeWin()).
template <class Controller> class RingAnswer : public TapItem {
public:
    // The game's controller (taps are ignored until it is set).
    engine::Ref<Controller> controller;
    // This answer is the right one.
    bool isCorrectAnswer = false;

    // The red pulse of a wrong tap: taps are locked for its length and reopened after it.
    engine::Routine chooseWrong() {
        controller->answerIsAble.close();
        SoundManager::Instance()->PlayInCorrectSound();
        if (AnswerRing* r = ring()) co_await r->pulseWrong();
        if (controller) controller->answerIsAble.reopen();
    }

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    // Linked to its controller and the lock open.
    bool acceptsTap() const override { return controller && controller->answerIsAble.isOpen(); }
    // The ring on the answer's object.
    AnswerRing* ring() const {
        const engine::GameObject* obj = gameObject();
        return obj->getComponent<AnswerRing>();
    }
};

} // namespace kibo
