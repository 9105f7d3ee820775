/*
 * Judges a dragged piece against the outline beside it in the same picture and plays out the
 * result. SetPos must have stored the target and the home before the first drop. A right drop
 * glides onto the outline, switches the piece off for further drags and lowers the controller's
 * Win; the one that brings it to zero starts the end. A wrong drop sends the piece home, ready for
 * another try.
 */
#include "games/math/d34/D34Drag.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d34/D34Controller.h"

namespace kibo {
namespace {
constexpr float kDragZ = 15;
// A piece in hand (6) is drawn over those already placed (5), and these over one sent back (1).
constexpr int kDraggedOrder = 6;
constexpr int kRightOrder = 5;
constexpr int kWrongOrder = 1;
// A drop lands on the outline nearer than this on each axis, in the picture's local units.
constexpr float kTolerance = 0.5f;
constexpr double kWordDelay = 0.75;
constexpr float kOntoSeconds = 0.2f;
constexpr engine::Vec3 kPunch{0.2f, 0.2f, 0};
constexpr float kPunchSeconds = 0.5f;
constexpr double kEffectSeconds = 0.5;
constexpr float kBackSeconds = 0.5f;
constexpr double kEndAfterClip = 2.5;
} // namespace

D34Drag::D34Drag() {
    follow = Follow::Centred;
    dragZ = kDragZ;
}

void D34Drag::setOrder(int order) {
    if (auto* r = gameObject()->getComponent<engine::SpriteRenderer>()) r->setSortingOrder(order);
}

// Both positions are local to the picture, the space judge() compares in. The outline is found by
// its place as child 1.
void D34Drag::SetPos() {
    const engine::GameObject* picture = gameObject()->parent();
    const engine::GameObject* outline = picture ? picture->child(1) : nullptr;
    if (outline) vector = outline->transform().localPosition().xy();
    oldPos = transform().localPosition().xy();
}

void D34Drag::onDragStart() {
    setOrder(kDraggedOrder);
}

void D34Drag::judge() {
    auto* controller = D34 ? D34->getComponent<D34Controller>() : nullptr;
    if (!controller) return;
    const engine::Vec2 at = transform().localPosition().xy();
    // Each axis is tested alone and exactly 0.5 fails. In world units the reach shrinks with the
    // picture: 0.5, 0.375 and 0.25 for scales 1, 0.75 and 0.5.
    if (std::abs(at.x - vector.x) < kTolerance && std::abs(at.y - vector.y) < kTolerance) {
        SoundManager::Instance()->PlayCorrectSound();
        startRoutine(SoundShape());
        setOrder(kRightOrder);
        startRoutine(EffectCorrect());
        --controller->Win;
        // With its collider off a placed piece cannot be dropped again, so it lowers Win once.
        if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(false);
        if (controller->Win == 0) controller->startRoutine(WinGame());
        return;
    }
    SoundManager::Instance()->PlayInCorrectSound();
    engine::tween::move(gameObject(), {oldPos.x, oldPos.y, 0}, kBackSeconds).local();
    setOrder(kWrongOrder);
}

engine::Routine D34Drag::SoundShape() {
    auto* controller = D34 ? D34->getComponent<D34Controller>() : nullptr;
    if (!controller || !controller->audioShape) co_return;
    const ClipPtr clip = controller->audioShape;
    co_await engine::wait(kWordDelay);
    SoundManager::Instance()->PlaySound(clip);
}

engine::Routine D34Drag::EffectCorrect() {
    // The move is awaited so that the effect appears where the piece comes to rest.
    co_await engine::tween::move(gameObject(), {vector.x, vector.y, 0}, kOntoSeconds).local();
    if (Effect) {
        Effect->transform().setPosition(transform().position());
        Effect->setActive(true);
    }
    engine::tween::punchScale(gameObject(), kPunch, kPunchSeconds, 10, 1);
    co_await engine::wait(kEffectSeconds);
    if (Effect) Effect->setActive(false);
}

engine::Routine D34Drag::WinGame() {
    auto* controller = D34 ? D34->getComponent<D34Controller>() : nullptr;
    if (!controller) co_return;
    // A 1.4 s clip gives 3.9 s. The last word starts 0.75 s after the drop and is over at 2.15 s,
    // well before the end.
    co_await controller->endAfter(engine::clipLength(controller->audioShape) + kEndAfterClip);
}

} // namespace kibo
