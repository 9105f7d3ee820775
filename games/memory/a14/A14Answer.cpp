#include "games/memory/a14/A14Answer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/sound/SoundManager.h"
#include "games/memory/a14/A14GameController.h"

namespace kibo {
namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
// A blend grows its progress by frame time times this, a step every kBlendStepSeconds.
constexpr float kBlendSpeed = 5;
constexpr double kBlendStepSeconds = 0.01;
// A leg ends when the squared difference of the four channels falls below this.
constexpr float kSameColour = 1e-10f;

float squaredDifference(engine::Color p, engine::Color q) {
    return (p.r - q.r) * (p.r - q.r) + (p.g - q.g) * (p.g - q.g) + (p.b - q.b) * (p.b - q.b) +
           (p.a - q.a) * (p.a - q.a);
}
} // namespace

bool A14Answer::acceptsTap() const {
    return controller && controller->answerIsAble.isOpen();
}

void A14Answer::onTap() {
    // Closed before any routine starts, so a second tap in the same frame finds it closed.
    if (isAnswer) {
        if (!controller->answerIsAble.takeWin()) return;
        startRoutine(ChosseCorrect());
        return;
    }
    controller->answerIsAble.close();
    startRoutine(ChooseWrong());
}

engine::Routine A14Answer::blend(engine::Color from, engine::Color to) {
    auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>();
    if (!sprite) co_return;
    float progress = 0;
    while (true) {
        const double dt = world() ? world()->deltaTime() : 0;
        progress += static_cast<float>(dt) * kBlendSpeed;
        const engine::Color c = engine::Color::lerp(from, to, std::clamp(progress, 0.0f, 1.0f));
        sprite->setColor(c);
        if (squaredDifference(c, to) < kSameColour) co_return;
        co_await engine::wait(kBlendStepSeconds);
    }
}

engine::Routine A14Answer::ChosseCorrect() {
    SoundManager::Instance()->PlayCorrectSound();
    co_await blend(kWhite, kGreen);
    if (controller) co_await controller->Donegame();
}

engine::Routine A14Answer::ChooseWrong() {
    SoundManager::Instance()->PlayInCorrectSound();
    co_await ColorChange(kWhite, kRed);
    if (controller) controller->answerIsAble.reopen();
}

engine::Routine A14Answer::ColorChange(engine::Color startColor, engine::Color endColor) {
    co_await blend(startColor, endColor);
    co_await blend(endColor, startColor);
    co_await blend(startColor, endColor);
    co_await blend(endColor, startColor);
}

} // namespace kibo
