/*
 * Takes one apple from its first growth to the basket or back to its spot. Appearing shows it,
 * acceptsPress decides whether a drag may begin, and release compares the apple's place with the
 * basket's and starts Correct or Wrong. The flags picked, inBasket and returning bar a new press
 * on this apple, while the controller's picksOpen bars presses on the whole tree. The controller
 * must be set before a press can be accepted.
 */
#include "games/math/d35/D35Apple.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d35/D35GameController.h"

namespace kibo {
namespace {
constexpr float kDragZ = -5;
// An apple counts as dropped in the basket closer than this (x and y) to the basket's position.
constexpr float kDropDistance = 1.3f;
constexpr float kInBasketZ = 0.4f;
constexpr float kGrowSeconds = 0.5f;
constexpr double kBeforeSway = 0.5;
constexpr float kSwayDegrees = 25;
constexpr float kSwayQuarter = 0.25f;
constexpr float kBackSeconds = 1.0f;
} // namespace

D35Apple::D35Apple() {
    follow = Follow::Centred;
    dragZ = kDragZ;
}

void D35Apple::remapReferences(const engine::Remap& r) {
    DragItem::remapReferences(r);
    r(controller);
}

bool D35Apple::acceptsPress() const {
    return controller && controller->picksOpen() && !picked && !inBasket && !returning;
}

engine::Routine D35Apple::Appearing(double waiting) {
    if (controller && controller->appear) controller->appear->play();
    engine::tween::scale(gameObject(), 1.0f, kGrowSeconds);
    // The wait lines the sways up: of three apples the first waits 0.5 + 0.5 s and the last, made
    // 0.5 s later, waits 0 + 0.5 s, so they start together.
    co_await engine::wait(waiting + kBeforeSway);
    co_await engine::tween::rotate(gameObject(), engine::Vec3{0, 0, kSwayDegrees}, kSwayQuarter).local();
    // From +25 to -25 degrees is twice the first swing, so it gets twice the time; the whole sway
    // lasts 0.25 + 0.5 + 0.25 = 1 s.
    co_await engine::tween::rotate(gameObject(), engine::Vec3{0, 0, -kSwayDegrees}, 2 * kSwayQuarter).local();
    co_await engine::tween::rotate(gameObject(), engine::Vec3{0, 0, 0}, kSwayQuarter).local();
}

void D35Apple::release() {
    picked = false;
    if (inBasket || !controller || !controller->ro) return;
    if (controller->gameDone) {
        // Taken before the last count and let go after it: back to the tree without a word.
        engine::tween::jump(gameObject(), defaultLocalPos, 1, 1, kBackSeconds)
            .local()
            .ease(engine::Ease::Flash);
        return;
    }
    // Depth is left out because a dragged apple is held at its own z.
    const float d = (transform().position().xy() - controller->ro->transform().position().xy()).length();
    if (d < kDropDistance) {
        // Set before Correct starts, so that a further release returns early and cannot count the
        // apple twice.
        inBasket = true;
        if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(false);
        startRoutine(Correct());
    } else {
        startRoutine(Wrong());
    }
}

engine::Routine D35Apple::Correct() {
    SoundManager::Instance()->PlayCorrectSound();
    controller->Correct(*this);
    engine::Vec3 to = controller->ro->transform().position();
    to.z += kInBasketZ;
    engine::tween::jump(gameObject(), to, 2, 1, 0.5f).ease(engine::Ease::Flash);
    co_return;
}

engine::Routine D35Apple::Wrong() {
    SoundManager::Instance()->PlayInCorrectSound();
    returning = true;
    engine::tween::jump(gameObject(), defaultLocalPos, 1, 1, kBackSeconds).local().ease(engine::Ease::Flash);
    co_await engine::wait(kBackSeconds);
    returning = false;
}

} // namespace kibo
