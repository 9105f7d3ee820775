#include "games/observation/b61/B61Answer.h"

#include "engine/core/GameObject.h"
#include "framework/games/AnswerRing.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b61/B61GameController.h"

namespace kibo {

AnswerRing* B61Answer::ring() const {
    return gameObject()->getComponent<AnswerRing>();
}

bool B61Answer::acceptsTap() const {
    return controller && controller->answerIsAble;
}

void B61Answer::onTap() {
    if (!isCorrectAnswer) {
        startRoutine(chooseWrong());
        return;
    }
    if (!controller->takeWin()) return;
    SoundManager::Instance()->PlayCorrectSound();
    if (AnswerRing* r = ring()) r->showRight();
    startRoutine(controller->ChooseCorrect());
}

engine::Routine B61Answer::chooseWrong() {
    controller->answerIsAble = false;
    SoundManager::Instance()->PlayInCorrectSound();
    if (AnswerRing* r = ring()) co_await r->pulseWrong();
    if (controller) controller->reopenAnswers();
}

} // namespace kibo
