/*
 * Gives each answer its picture and judges the tap on it. SetUpAnswer, called by the controller
 * during layout, picks the picture from the object's name, and onTap compares it with the first
 * fetched one. A right tap must win the controller's takeWin before the answer flies to the slot;
 * a wrong one starts the InCorrect shake around OldPos, which the controller fills in after
 * shuffling.
 */
#include "games/logic/c17/C17Drag.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c17/C17Controller.h"

namespace kibo {
namespace {
// The right answer flies onto the "?" slot in this time and is drawn in front there.
constexpr float kToSlotSeconds = 1.0f;
constexpr int kWinOrder = 5;
// The wrong answer's shake: a pause, then moves this far either side of its place, each this long.
constexpr double kShakePauseSeconds = 0.2;
constexpr float kShakeOffset = 0.2f;
constexpr float kShakeStepSeconds = 0.2f;
// The closing 0 brings the answer home: from x 2 it goes to 1.8, 2.2, 1.8, 2.2 and 2.
constexpr float kShakeOffsets[] = {-kShakeOffset, kShakeOffset, -kShakeOffset, kShakeOffset, 0};
} // namespace

void C17Drag::remapReferences(const engine::Remap& r) {
    r(C17);
}

void C17Drag::SetUpAnswer() {
    const std::string& name = gameObject()->name();
    // Only a single digit from 1 to 9 counts: "2" gives index 1. Any other name keeps its sprite.
    if (name.size() != 1 || name[0] < '1' || name[0] > '9') return;
    const auto index = static_cast<size_t>(name[0] - '1');
    if (C17 && index < C17->Sprites.size()) setSpriteOf(gameObject(), C17->Sprites[index]);
}

bool C17Drag::acceptsTap() const {
    // onTap uses C17 without a null check and relies on this one.
    return C17 && C17->answersOpen();
}

void C17Drag::onTap() {
    const auto* picture = gameObject()->getComponent<engine::SpriteRenderer>();
    // Compares sprite names, not objects, so another answer showing a picture of the same name is
    // right too.
    const bool right = picture && picture->sprite() && !C17->Sprites.empty() &&
                       picture->sprite()->name == C17->Sprites.front()->name;
    if (!right) {
        SoundManager::Instance()->PlayInCorrectSound();
        // Ends a shake still in progress, so repeated taps don't run two at once.
        stopAllRoutines();
        startRoutine(InCorrect());
        return;
    }
    if (!C17->takeWin()) return;
    for (const auto& answer : C17->Answers)
        if (auto* box = answer ? answer->getComponent<engine::BoxCollider>() : nullptr)
            box->setEnabled(false);
    // A leftover shake would start new moves and pull the answer off its flight.
    stopAllRoutines();
    engine::tween::move(gameObject(), C17->MaxPos->transform().position(), kToSlotSeconds);
    if (auto* r = gameObject()->getComponent<engine::SpriteRenderer>()) r->setSortingOrder(kWinOrder);
    // One below the picture, so the frame stays behind it.
    if (engine::GameObject* frame = gameObject()->findChild("Frame"))
        if (auto* r = frame->getComponent<engine::SpriteRenderer>()) r->setSortingOrder(kWinOrder - 1);
    SoundManager::Instance()->PlayCorrectSound();
}

engine::Routine C17Drag::InCorrect() {
    co_await engine::wait(kShakePauseSeconds);
    for (float offset : kShakeOffsets) {
        // Only x comes from OldPos; y is read afresh at each step.
        const float y = transform().position().y;
        engine::tween::move(gameObject(), {OldPos.x + offset, y, 0}, kShakeStepSeconds);
        co_await engine::wait(kShakeStepSeconds);
    }
}

} // namespace kibo
