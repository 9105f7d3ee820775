/*
 * Plays out a right tap: the sound, both tweens and the dance start at once, and the end routine
 * starts only after the tweens' half second.
 */
#include "games/math/d9/D9Answer.h"

#include "engine/tween/Tween.h"
#include "games/math/d9/D9GameController.h"

namespace kibo {
namespace {
constexpr float kShowSeconds = 0.5f;
// As long as kShowSeconds, so the wait covers both tweens.
constexpr double kFeedbackSeconds = 0.5;
} // namespace

engine::Routine D9Answer::Correct() {
    if (controller->chonDung) controller->chonDung->play();
    if (engine::GameObject* window = gameObject()->findChild("Da"))
        engine::tween::scale(window, engine::Vec3{0, 0, 1}, kShowSeconds);
    if (engine::GameObject* shown = controller->oTrong ? controller->oTrong->findChild("numT") : nullptr)
        engine::tween::scale(shown, engine::Vec3{1, 1, 1}, kShowSeconds);
    controller->playFigures();
    co_await engine::wait(kFeedbackSeconds);
    startRoutine(controller->DoneGame());
}

} // namespace kibo
