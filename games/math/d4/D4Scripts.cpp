/*
 * Moves a group with the finger, shrinks it while it is held and judges where it is let go. A tap
 * and a drop both end in release(), which either hands the group to the controller or sends it
 * back to the position saved by OldPos(). OldPos() therefore has to run once the group stands at
 * its final place, or the group would return to the origin or to an outdated place.
 */
#include "games/math/d4/D4Scripts.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d4/D4GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec3 kCarried{0.3f, 0.3f, 0};
constexpr engine::Vec3 kShown{1, 1, 0};
constexpr float kShrinkSeconds = 0.5f;
constexpr float kBackSeconds = 0.5f;
// The right group is dropped while the finger lies this close to the basket in x and in y.
constexpr float kBasketX = 1;
constexpr float kBasketY = 2;
} // namespace

D4Scripts::D4Scripts() {
    follow = Follow::Centred;
    dragZ = 0.0f;
}

void D4Scripts::remapReferences(const engine::Remap& r) {
    DragItem::remapReferences(r);
    r(controller);
}

void D4Scripts::OldPos() {
    vt3 = transform().position();
}

void D4Scripts::update() {
    if (!isDragging()) return;
    // This runs on every frame of a drag, so the last scale tween is removed before a new one
    // starts; otherwise they would pile up on the same scale.
    engine::tween::kill(gameObject(), engine::tween::Channel::Scale);
    engine::tween::scale(gameObject(), kCarried, kShrinkSeconds);
}

void D4Scripts::onTap() {
    engine::World* w = world();
    if (w) release(w->system<engine::InputSystem>().worldPosition().xy());
}

void D4Scripts::onDrop(const DragDrop& drop) {
    release(drop.pointer);
}

void D4Scripts::release(engine::Vec2 p) {
    engine::GameObject* gio = controller ? controller->basket() : nullptr;
    // The right group is known by its object name alone, and without a controller any release
    // counts as wrong.
    if (gio && gameObject()->name() == "2") {
        const engine::Vec3 at = gio->transform().position();
        // Distances are taken from the finger, not from the group's centre, and both must be
        // strictly inside. With the basket at (4.8, -2.4), a finger at (3.9, -1) is 0.9 and 1.4
        // away and passes; at x 3.75 it is 1.05 away and fails.
        if (std::abs(p.x - at.x) < kBasketX && std::abs(p.y - at.y) < kBasketY) {
            // Emptied, the group stays where it was let go and takes no more drags.
            if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(false);
            controller->Sleep(*this);
            return;
        }
    }
    SoundManager::Instance()->PlayInCorrectSound();
    // A carry tween may still be pulling the scale towards 0.3, so it has to go before the group
    // grows back.
    engine::tween::kill(gameObject(), engine::tween::Channel::Scale);
    engine::tween::scale(gameObject(), kShown, kBackSeconds);
    engine::tween::move(gameObject(), vt3, kBackSeconds);
}

} // namespace kibo
