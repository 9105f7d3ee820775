/*
 * Plays out a right answer: the figure acts once and returns to its idle loop, the container's
 * water grows, and the controller's end routine starts last.
 */
#include "games/observation/b62/B62Answer.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b62/B62GameController.h"

namespace kibo {
namespace {
// The figure's animations by index: the action on the right answer, then the idle loop.
constexpr int kAction = 0;
constexpr int kIdle = 1;
constexpr engine::Vec3 kFullWater{2, 2, 1};
} // namespace

engine::Routine B62Answer::Correct() {
    SoundManager::Instance()->PlayCorrectSound();
    float d0 = 0;
    if (auto* figure =
            controller->ani ? controller->ani->getComponent<engine::SkeletonAnimation>() : nullptr) {
        figure->setAnimation(kAction, false);
        figure->addAnimation(kIdle, true);
        d0 = figure->duration(kAction);
    }
    // An action of 1.5 s starts the water at 0.5 s and fills it at 2.0 s; without a figure d0
    // stays 0.
    co_await engine::wait(d0 / 3);
    if (engine::GameObject* water = gameObject()->findChild("water"))
        engine::tween::scale(water, kFullWater, d0);
    co_await engine::wait(d0);
    controller->startRoutine(controller->DoneGame());
}

} // namespace kibo
