/*
 * Runs one tail bubble, which floats from the start and answers a tap by flashing as wrong or by
 * bursting and starting the controller's end. The bubbles share the controller's answerIsAble and
 * won state, so one wrong bubble's flash refuses taps on the others too. takeWin decides whether a
 * tap on a right bubble counts.
 */
#include "games/logic/c30/C30Answer.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/games/FloatBob.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c30/C30GameController.h"

namespace kibo {
namespace {
// A wrong bubble flashes red and white twice, each colour this long, then waits the rest of its pause.
constexpr double kFlashSeconds = 1.0 / 16;
constexpr double kAfterFlashSeconds = 0.25;
constexpr engine::Color kWrongColor{1, 0, 0, 1};
constexpr engine::Color kPlainColor{1, 1, 1, 1};
} // namespace

void C30Answer::start() {
    startRoutine(Floatting());
}

engine::Routine C30Answer::Floatting() {
    if (!controller) co_return;
    co_await floatUpAndDown(gameObject(), controller->random());
}

void C30Answer::onTap() {
    if (!controller) return;
    // Comes before the answerIsAble check, so a refused tap also puts off the animal's sound.
    controller->pushPrompt();
    if (!controller->answerIsAble) return;
    if (!isAnswer) {
        startRoutine(ChooseWrong());
        return;
    }
    if (!controller->takeWin()) return;
    SoundManager::Instance()->PlayCorrectSound();
    burst_ = true;
    // The burst and the end run side by side: ChooseCorrect's first pause does not wait for the
    // burst to finish.
    startRoutine(Popping());
    startRoutine(controller->ChooseCorrect());
}

engine::Routine C30Answer::ChooseWrong() {
    controller->answerIsAble = false;
    SoundManager::Instance()->PlayInCorrectSound();
    auto* picture = gameObject()->findChild("bubble");
    auto* sprite = picture ? picture->getComponent<engine::SpriteRenderer>() : nullptr;
    for (int flash = 0; flash < 2; ++flash)
        for (engine::Color c : {kWrongColor, kPlainColor}) {
            if (sprite) sprite->setColor(c);
            co_await engine::wait(kFlashSeconds);
        }
    // The four colours take 4 x 1/16 = 0.25 s, and this wait brings the refusal to 0.5 s.
    co_await engine::wait(kAfterFlashSeconds);
    if (!controller->isWon()) controller->answerIsAble = true;
}

engine::Routine C30Answer::Popping() {
    for (const char* part : {"img", "bubble"})
        if (engine::GameObject* obj = gameObject()->findChild(part)) obj->setActive(false);
    engine::GameObject* slash = gameObject()->findChild("Slash");
    if (!slash) co_return;
    slash->setActive(true);
    auto* skeleton = slash->getComponent<engine::SkeletonAnimation>();
    if (!skeleton) co_return;
    skeleton->setAnimation(0, false);
    co_await engine::wait(skeleton->duration(0));
    slash->setActive(false);
}

} // namespace kibo
