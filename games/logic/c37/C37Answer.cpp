/*
 * Turns a tap on an answer card into its right or wrong sequence. The cards share one lock through
 * the controller: a wrong tap closes it and its routine reopens it, while a right tap claims the
 * win. The right sequence then hands over to the controller's end routine.
 */
#include "games/logic/c37/C37Answer.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c37/C37GameController.h"

namespace kibo {
namespace {
// The end routine starts this long after the right tap; wrong taps are refused this long.
constexpr double kBeforeEndSeconds = 0.5;
constexpr double kWrongPauseSeconds = 0.5;
} // namespace

bool C37Answer::acceptsTap() const {
    return controller && controller->answerIsAble.isOpen();
}

void C37Answer::onTap() {
    if (!isCorrectAnswer) {
        // Closing comes before the routine starts, so further taps on the cards are refused for
        // the whole pause.
        controller->answerIsAble.close();
        startRoutine(Wrong());
        return;
    }
    if (controller->answerIsAble.takeWin()) startRoutine(Correct());
}

engine::Routine C37Answer::Correct() {
    SoundManager::Instance()->PlayCorrectSound();
    setSpriteOf(gameObject(), controller->correctA);
    if (engine::GameObject* nums = gameObject()->findChild("nums"))
        if (auto* t = nums->getComponent<engine::TextRenderer>()) t->setColor(controller->correctC);
    if (engine::GameObject* zone = controller->gameObject()->findChild("GameZone")) {
        if (engine::GameObject* closed = zone->findChild("Vali")) closed->setActive(false);
        if (engine::GameObject* open = zone->findChild("Open")) open->setActive(true);
    }
    co_await engine::wait(kBeforeEndSeconds);
    // The 0.5 s above and the 2 s in DoneGame add up to 2.5 s.
    co_await controller->DoneGame();
}

engine::Routine C37Answer::Wrong() {
    SoundManager::Instance()->PlayInCorrectSound();
    co_await engine::wait(kWrongPauseSeconds);
    controller->answerIsAble.reopen();
}

} // namespace kibo
