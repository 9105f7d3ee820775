#include "games/memory/a13/A13Item.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"

namespace kibo {
namespace {
// The pictures wait this long before they jump into the column.
constexpr double kShowSeconds = 2.0;
// A release nearer than this to the home (in x and y) puts the picture home.
constexpr float kHomeTolerance = 0.5f;
// Depth of a picture while it follows the finger.
constexpr float kDragDepth = -2.0f;
constexpr int kJumps = 1;
} // namespace

A13Item::A13Item() {
    dragStart = DragStart::anyMovement();
    follow = Follow::Centred;
    dragZ = kDragDepth;
}

void A13Item::awake() {
    correctPos = transform().position();
}

engine::Routine A13Item::Move(engine::Vec3 target) {
    co_await engine::wait(kShowSeconds);
    sortPos = target;
    home = target;
    engine::tween::jump(gameObject(), target, jumpPower, kJumps, duration).ease(engine::Ease::Flash);
    isChoosed = true;
}

void A13Item::jumpBack() {
    engine::tween::kill(gameObject(), engine::tween::Channel::Position);
    engine::tween::jump(gameObject(), sortPos, jumpPower, kJumps, duration).ease(engine::Ease::Flash);
}

void A13Item::onDrop(const DragDrop&) {
    const engine::Vec3 at = transform().position();
    if (std::hypot(at.x - correctPos.x, at.y - correctPos.y) < kHomeTolerance) {
        SoundManager::Instance()->PlayCorrectSound();
        transform().setPosition(correctPos);
        isCorrect = true;
        return;
    }
    SoundManager::Instance()->PlayInCorrectSound();
    jumpBack();
}

} // namespace kibo
