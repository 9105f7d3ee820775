/*
 * Routes a tap either to the wrong-answer routine or to the sound, the ring and the controller's
 * win.
 */
#include "games/observation/b59/B59Answer.h"

namespace kibo {

void B59Answer::onTap() {
    if (!isCorrectAnswer) {
        startRoutine(chooseWrong());
        return;
    }
    SoundManager::Instance()->PlayCorrectSound();
    if (AnswerRing* r = ring()) r->showRight();
    controller->takeWin();
}

} // namespace kibo
