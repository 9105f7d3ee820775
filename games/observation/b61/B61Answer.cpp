/*
 * Splits taps: wrong answers pulse; a right one must first take the win, so its sequence starts
 * once.
 */
#include "games/observation/b61/B61Answer.h"

namespace kibo {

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

} // namespace kibo
