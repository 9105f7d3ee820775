#include "games/observation/b59/B59Answer.h"

#include "engine/core/GameObject.h"
#include "framework/games/AnswerRing.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b59/B59GameController.h"

namespace kibo {

AnswerRing* B59Answer::ring() const {
    return gameObject()->getComponent<AnswerRing>();
}

bool B59Answer::acceptsTap() const {
    return controller && controller->answerIsAble;
}

void B59Answer::onTap() {
    if (!isCorrectAnswer) {
        controller->answerIsAble = false;
        startRoutine(chooseWrong());
        return;
    }
    SoundManager::Instance()->PlayCorrectSound();
    if (AnswerRing* r = ring()) r->showRight();
    controller->takeWin();
}

engine::Routine B59Answer::chooseWrong() {
    SoundManager::Instance()->PlayInCorrectSound();
    if (AnswerRing* r = ring()) co_await r->pulseWrong();
    if (controller) controller->reopenAnswers();
}

} // namespace kibo
