#include "games/observation/b60/B60Answer.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace kibo {
namespace {
// A frame grows into view in this time.
constexpr float kAppearSeconds = 0.5f;
// The right frame leaves after this pause and reaches the patch in this time.
constexpr double kFlightDelaySeconds = 0.1;
constexpr float kFlightSeconds = 0.5f;
// The word follows the landing, and the end routine the word's start, after these pauses.
constexpr double kWordAfterLandingSeconds = 0.5;
constexpr double kEndRoutineAfterWordSeconds = 1.0;
} // namespace

void B60Answer::onTap() {
    controller->answerIsAble.close();
    if (!isCorrectAnswer) {
        startRoutine(chooseWrong());
        return;
    }
    if (controller->answerIsAble.takeWin()) startRoutine(ChooseCorret());
}

engine::Routine B60Answer::Appear() {
    engine::tween::scale(gameObject(), engine::Vec3{1, 1, 1}, kAppearSeconds);
    co_await engine::wait(kAppearSeconds);
}

engine::Routine B60Answer::ChooseCorret() {
    SoundManager::Instance()->PlayCorrectSound();
    if (AnswerRing* r = ring()) r->showRight();
    co_await engine::wait(kFlightDelaySeconds);
    if (engine::GameObject* frame = gameObject()->findChild("khung");
        frame && controller && controller->whiteImage) {
        const engine::Vec3 patch = controller->whiteImage->transform().position();
        const engine::Vec3 from = frame->transform().position();
        engine::tween::move(frame, engine::Vec3{patch.x, patch.y, from.z}, kFlightSeconds);
    }
    co_await engine::wait(kWordAfterLandingSeconds);
    if (controller && controller->sound) SoundManager::Instance()->PlaySound(controller->sound);
    co_await engine::wait(kEndRoutineAfterWordSeconds);
    if (controller) startRoutine(controller->DoneGame());
}

} // namespace kibo
