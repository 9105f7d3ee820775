/*
 * Lets a shape piece be taken, judged and sent home. A press is accepted only when loading is over
 * and the piece is not `picked`; release or tap sets that flag and passes the piece to the
 * controller, which calls Wrong for a miss.
 */
#include "games/math/d33/D33Item.h"

#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d33/D33GameController.h"

namespace kibo {
namespace {
constexpr float kDragDepth = -5;
constexpr float kAppearSeconds = 0.75f;
constexpr float kJumpSeconds = 1;
constexpr double kTakeAgainSeconds = 1;
} // namespace

D33Item::D33Item() {
    follow = Follow::Centred;
    dragZ = kDragDepth;
}

bool D33Item::acceptsPress() const {
    return controller && controller->everythingloaded && !picked;
}

void D33Item::judge() {
    if (!controller) return;
    // Set before the judgement, so the piece refuses presses until Wrong clears the flag after its
    // wait.
    picked = true;
    controller->dropPiece(*this);
}

engine::Routine D33Item::ItemAppearing() {
    if (controller && controller->popSound) controller->popSound->play();
    co_await engine::tween::scale(gameObject(), 1.0f, kAppearSeconds);
}

engine::Routine D33Item::Wrong() {
    SoundManager::Instance()->PlayInCorrectSound();
    engine::tween::jump(gameObject(), defaltPos, jumpPower, 1, kJumpSeconds);
    co_await engine::wait(kTakeAgainSeconds);
    picked = false;
}

} // namespace kibo
