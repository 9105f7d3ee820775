/*
 * Answers a tap on a box with a sound and a border, then after half a second starts the end of the
 * game or allows taps again. Only the wrong path reopens the controller's lock; the right path
 * leaves it closed while the end runs.
 */
#include "games/math/d8/D8Answer.h"

#include "engine/render/SpriteRenderer.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d8/D8GameController.h"

namespace kibo {
namespace {
constexpr double kFeedbackSeconds = 0.5;
} // namespace

// Null clears the border; a box without "Bor" or its renderer is passed over.
void D8Answer::showBorder(const SpritePtr& border) {
    engine::GameObject* bor = gameObject()->findChild("Bor");
    if (auto* r = bor ? bor->getComponent<engine::SpriteRenderer>() : nullptr) r->setSprite(border);
}

engine::Routine D8Answer::Correct() {
    SoundManager::Instance()->PlayCorrectSound();
    showBorder(controller->correctBor);
    co_await engine::wait(kFeedbackSeconds);
    startRoutine(controller->DoneGame());
}

engine::Routine D8Answer::Wrong() {
    SoundManager::Instance()->PlayInCorrectSound();
    showBorder(controller->wrongBor);
    co_await engine::wait(kFeedbackSeconds);
    showBorder(nullptr);
    controller->answerIsAble.reopen();
}

} // namespace kibo
