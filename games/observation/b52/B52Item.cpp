/*
 * Handles one press on a strip item from pick-up to result. While the item is dragged, the strip
 * stops scrolling and the sprite leaves the mask. A tap and a drop both end in release(), where
 * Check() looks up the shadow by topic holder and item name, and its result starts either
 * Correct() or Wrong(). Correct() moves the item into the topic picture and then tells the
 * controller, which closes the gap and counts the item; Wrong() sends it back to defaultPos.
 */
#include "games/observation/b52/B52Item.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/LanguageScript.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b52/B52GameController.h"

namespace kibo {
namespace {
// World z of a dragged item.
constexpr float kDragZ = -5.0f;
// A release this near its holder (x and y) looks for its shadow there.
constexpr float kHolderDistance = 2.5f;
// The jump into the shadow, and the jump back into the strip.
constexpr float kJumpHeight = 0.5f;
constexpr float kPlaceSeconds = 0.3f;
constexpr float kBackSeconds = 0.5f;
// A placed item sits this much in front of its shadow.
constexpr float kInFrontOfShadow = 0.1f;
// The word follows the placement by this much.
constexpr double kWordDelaySeconds = 0.75;
} // namespace

B52Item::B52Item() {
    follow = Follow::Centred;
    dragZ = kDragZ;
}

bool B52Item::acceptsPress() const {
    return !correct && controller && controller->itemIsAble;
}

void B52Item::setMasked(bool masked) {
    if (auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>())
        sprite->setMaskInteraction(masked ? engine::MaskInteraction::VisibleInsideMask
                                          : engine::MaskInteraction::None);
}

void B52Item::onDragStart() {
    if (controller && controller->slider) controller->slider->setScrollingEnabled(false);
    setMasked(false);
    isDragging = true;
}

void B52Item::release() {
    isDragging = false;
    if (controller && controller->slider) controller->slider->setScrollingEnabled(true);
    if (engine::GameObject* target = Check()) {
        // Set before the routine starts, so acceptsPress() refuses the item while it is still
        // jumping.
        correct = true;
        startRoutine(Correct(target));
    } else {
        startRoutine(Wrong());
    }
}

engine::GameObject* B52Item::Check() const {
    engine::GameObject* holder = controller ? controller->holder(type) : nullptr;
    if (!holder) return nullptr;
    const engine::Vec3 a = gameObject()->transform().position();
    const engine::Vec3 b = holder->transform().position();
    // The distance is taken to the holder, not the shadow: offsets of 1.5 and 2 give 2.5 and still
    // count, 2 and 2 give about 2.83 and do not.
    if (std::hypot(a.x - b.x, a.y - b.y) > kHolderDistance) return nullptr;
    engine::GameObject* topic = holder->child(0);
    return topic ? topic->findChild(gameObject()->name()) : nullptr;
}

engine::Routine B52Item::Correct(engine::GameObject* checkObj) {
    SoundManager::Instance()->PlayCorrectSound();
    engine::GameObject* self = gameObject();
    // The shadow's local position and scale fit the item only under the same parent, so it moves
    // there before the tweens start.
    self->setParent(checkObj->parent(), true);
    engine::Vec3 to = checkObj->transform().localPosition();
    to.z -= kInFrontOfShadow;
    engine::tween::jump(self, to, kJumpHeight, 1, kPlaceSeconds).local();
    engine::tween::scale(self, checkObj->transform().localScale(), kPlaceSeconds);
    if (auto* collider = self->getComponent<engine::Collider>()) collider->setEnabled(false);
    co_await engine::wait(kPlaceSeconds);
    if (!controller) co_return;
    controller->Pushing(*this);
    controller->Check();
    const ClipPtr word = LanguageScript::current() == Lang::VI ? SoundVI : Sound;
    if (!word) co_return;
    co_await engine::wait(kWordDelaySeconds);
    SoundManager::Instance()->PlaySound(word);
}

engine::Routine B52Item::Wrong() {
    SoundManager::Instance()->PlayInCorrectSound();
    engine::tween::jump(gameObject(), defaultPos, kJumpHeight, 1, kBackSeconds).local();
    co_await engine::wait(kBackSeconds);
    // The item may have been picked up again during the jump; masking it then would hide it
    // outside the strip.
    if (!isDragging) setMasked(true);
}

} // namespace kibo
