/*
 * Turns the pointer events of one object into a tap or a drag with a drop. A press records where
 * it began, later moves are measured against dragStart until the drag begins, and from then on the
 * item follows the pointer. The release calls onTap or onDrop, depending on whether the drag had
 * begun.
 */
#include "framework/games/DragItem.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace kibo {
namespace {
bool isTarget(const std::vector<engine::Ref<engine::GameObject>>& targets, const engine::GameObject* obj) {
    for (const auto& t : targets)
        if (t.get() == obj) return true;
    return false;
}
} // namespace

// The comparison is strict, so even a distance of 0 needs some movement. With 0.2 on both axes, a
// move of (2, 0.1) does not start a drag.
bool DragStart::startsAt(engine::Vec2 moved) const {
    const bool x = std::abs(moved.x) > distance;
    const bool y = std::abs(moved.y) > distance;
    return axes == Axes::Both ? x && y : x || y;
}

void DragItem::remapReferences(const engine::Remap& r) {
    r(targets);
    r(namedTarget);
}

void DragItem::onPointerDown(const engine::PointerEvent& e) {
    if (!acceptsPress()) return;
    pressed_ = true;
    dragging_ = false;
    pressPoint_ = e.world.xy();
    pressPlace_ = transform().position();
    onPress(pressPoint_);
}

void DragItem::onPointerDrag(const engine::PointerEvent& e) {
    if (!pressed_) return;
    const engine::Vec2 p = e.world.xy();
    if (!dragging_) {
        // Measured from the press point and not from the previous event, so a slow drag made of
        // tiny moves still adds up to the threshold.
        if (!dragStart.startsAt(p - pressPoint_)) return;
        dragging_ = true;
        // Stop a running move first; otherwise it would go on writing the position and pull the
        // item away from the finger.
        engine::tween::kill(gameObject(), engine::tween::Channel::Position);
        const engine::Vec3 at = transform().position();
        // An item at (0, 0) pressed at (0.3, 0.2) gets the offset (-0.3, -0.2), so a pointer at
        // (-2, 1) puts it at (-2.3, 0.8).
        grabOffset_ = follow == Follow::GrabOffset ? at.xy() - pressPoint_ : engine::Vec2{0, 0};
        dragDepth_ = dragZ.value_or(at.z);
        onDragStart();
    }
    followTo(p);
}

void DragItem::followTo(engine::Vec2 pointer) {
    const engine::Vec2 at = pointer + grabOffset_;
    transform().setPosition({at.x, at.y, dragDepth_});
}

void DragItem::onPointerUp(const engine::PointerEvent& e) {
    if (!pressed_) return;
    // Both flags are cleared before the hooks run, so onTap and onDrop see the item as neither
    // pressed nor dragged.
    pressed_ = false;
    if (!dragging_) {
        onTap();
        return;
    }
    dragging_ = false;
    onDrop(dropAt(e.world.xy()));
}

DragDrop DragItem::dropAt(engine::Vec2 pointer) const {
    DragDrop drop;
    drop.pointer = pointer;
    // Measured from the item's own position, not the pointer, and before the early returns so that
    // every result carries it.
    if (namedTarget)
        drop.namedDistance =
            (transform().position().xy() - namedTarget->transform().position().xy()).length();
    engine::World* w = world();
    if (!w) return drop;
    // The first target in the list wins, so the front-most choice rests on the order hitTestAll
    // returns. The item itself is skipped, as it usually lies under the pointer too.
    for (engine::Collider* c : w->system<engine::PhysicsSystem>().hitTestAll(pointer)) {
        if (c->gameObject() != gameObject() && isTarget(targets, c->gameObject())) {
            drop.target = c->gameObject();
            return drop;
        }
    }
    const auto* own = gameObject()->getComponent<engine::Collider>();
    if (!own) return drop;
    // Nothing was hit under the pointer, so compare the item's own collider with each target's.
    // The smaller z is in front; at equal z the target listed earlier stays.
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& t : targets) {
        if (!t || t.get() == gameObject()) continue;
        for (const engine::Collider* c : t->getComponents<engine::Collider>()) {
            if (!c->isActive() || !c->overlaps(*own)) continue;
            const float z = t->transform().position().z;
            if (z < nearest) {
                nearest = z;
                drop.target = t.get();
            }
        }
    }
    return drop;
}

engine::Tween DragItem::goBack(float seconds) {
    return engine::tween::move(gameObject(), homePlace(), seconds);
}

} // namespace kibo
