/*
 * Lets one group be carried to a character and judges where it is let go. Taps and drops both end
 * in release, which tests the pointer, not the group's position, first against the group's parent
 * and then against the characters in Qv. A match with the parent empties the group and tells the
 * controller; anything else sends it to the place OldPos stored, which must therefore be called
 * before play.
 */
#include "games/math/d6/D6Move.h"

#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d6/D6Controller.h"

namespace kibo {
namespace {
constexpr engine::Vec3 kCarried{0.5f, 0.5f, 0};
constexpr engine::Vec3 kShown{1, 1, 0};
constexpr float kShrinkSeconds = 0.5f;
constexpr float kMoveBackSeconds = 0.3f;
constexpr float kScaleBackSeconds = 0.5f;
// Released this close (x, y) to its own character the group is fed; this close to another it is refused.
constexpr float kOwnX = 2, kOwnY = 3;
constexpr float kOtherX = 1, kOtherY = 2.5f;
constexpr double kReactionSeconds = 2;

engine::SkeletonAnimation* skeletonOf(const engine::Ref<engine::GameObject>& obj) {
    return obj ? obj->getComponent<engine::SkeletonAnimation>() : nullptr;
}
// A box test with strict limits: with dx 2, an offset of 1.9 is near and exactly 2 is not.
bool near(engine::Vec2 p, const engine::GameObject* obj, float dx, float dy) {
    if (!obj) return false;
    const engine::Vec3 at = obj->transform().position();
    return std::abs(p.x - at.x) < dx && std::abs(p.y - at.y) < dy;
}
} // namespace

D6Move::D6Move() {
    follow = Follow::Centred;
    dragZ = 0.0f;
}

void D6Move::remapReferences(const engine::Remap& r) {
    DragItem::remapReferences(r);
    r(Qv);
    r(controller);
}

void D6Move::OldPos() {
    vt3 = transform().position();
}

void D6Move::update() {
    if (!isDragging()) return;
    // The running scale tween is ended first, so a pop-up or return still in progress cannot work
    // against the shrinking.
    engine::tween::kill(gameObject(), engine::tween::Channel::Scale);
    engine::tween::scale(gameObject(), kCarried, kShrinkSeconds);
}

void D6Move::onTap() {
    if (engine::World* w = world()) release(w->system<engine::InputSystem>().worldPosition().xy());
}

void D6Move::onDrop(const DragDrop& drop) {
    release(drop.pointer);
}

void D6Move::goHome() {
    engine::tween::kill(gameObject(), engine::tween::Channel::Scale);
    engine::tween::move(gameObject(), vt3, kMoveBackSeconds);
    engine::tween::scale(gameObject(), kShown, kScaleBackSeconds);
}

void D6Move::release(engine::Vec2 p) {
    engine::GameObject* own = gameObject()->parent();
    // Tested before Qv and with the larger box (2 by 3 against 1 by 2.5), so a parent also listed
    // in Qv cannot refuse its own group.
    if (near(p, own, kOwnX, kOwnY)) {
        // Emptied, the group stays where it was let go and cannot be fed again.
        fed = true;
        if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(false);
        SoundManager::Instance()->PlaySound(Dung);
        startRoutine(SetAnimationTrue(own));
        if (controller) controller->checkWin();
        // Child 0 is taken each time because the rest move up; the loop relies on destroy removing
        // the child from the group at once. The group itself stays, as the reaction routine runs
        // on it.
        while (gameObject()->childCount() > 0)
            world()->destroy(gameObject()->child(0));
        if (controller) controller->startRoutine(controller->PlaySound(Sound));
        return;
    }
    for (const auto& character : Qv)
        if (near(p, character.get(), kOtherX, kOtherY)) {
            SoundManager::Instance()->PlaySound(Sai);
            startRoutine(SetAnimationFalse(character));
            goHome();
            return;
        }
    // Let go near no character, the group returns without a sound or reaction.
    goHome();
}

engine::Routine D6Move::SetAnimationTrue(engine::Ref<engine::GameObject> game) {
    if (auto* s = skeletonOf(game)) {
        s->setLoop(false);
        s->setAnimation("dung", false);
    }
    co_await engine::wait(kReactionSeconds);
    co_await Sleep(game);
}

engine::Routine D6Move::SetAnimationFalse(engine::Ref<engine::GameObject> game) {
    if (auto* s = skeletonOf(game)) s->setAnimation("sai", s->loop());
    co_await engine::wait(kReactionSeconds);
    // The skeleton is looked up again after the wait instead of keeping a pointer across it, so a
    // character gone by then is skipped.
    if (auto* s = skeletonOf(game)) s->setAnimation("idle", true);
}

engine::Routine D6Move::Sleep(engine::Ref<engine::GameObject> game) {
    if (auto* s = skeletonOf(game)) {
        s->setLoop(true);
        s->setAnimation("idle", true);
    }
    // Nothing is awaited here; this statement is what makes the function a coroutine that
    // SetAnimationTrue can await.
    co_return;
}

} // namespace kibo
