/*
 * Turns the touches on one item into calls on its controller: a press raises the drawing order, a
 * tap starts the click check and a drop starts the drag check, both as routines on the item
 * itself. While checkClick is set, a press no longer raises the item and a tap starts nothing.
 * With no controller, neither check starts.
 */
#include "games/math/d5/NumberOrderItem.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "games/math/d5/NumberOrderController.h"

namespace kibo {
namespace {
constexpr float kDragStartDistance = 0.2f;
// Drawing order of a pressed item (its text one above).
constexpr int kPressedOrder = 3;
} // namespace

NumberOrderItem::NumberOrderItem() {
    dragStart = DragStart::bothAxesBeyond(kDragStartDistance);
    follow = Follow::Centred;
    dragZ = 0.0f;
}

// A missing sprite renderer, child or text renderer is skipped; a press gives the sprite 3 and the
// text 4.
void NumberOrderItem::setOrders(int order) {
    if (auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>()) sprite->setSortingOrder(order);
    if (engine::GameObject* text = gameObject()->child(0))
        if (auto* label = text->getComponent<engine::TextRenderer>()) label->setSortingOrder(order + 1);
}

void NumberOrderItem::setColliderEnabled(bool on) {
    if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(on);
}

void NumberOrderItem::onPress() {
    const engine::Vec2 point = pressPoint();
    // Cleared before the checkClick test, so even a press that is otherwise ignored resets it.
    Drag = false;
    if (checkClick) return;
    setOrders(kPressedOrder);
    checkpos = {point.x, point.y, 0};
}

void NumberOrderItem::onDragStart() {
    Drag = true;
    if (controller) controller->draggedItem(*this);
}

void NumberOrderItem::onTap() {
    Drag = false;
    if (checkClick || !controller) return;
    startRoutine(controller->CheckAnswerClick(engine::Ref<NumberOrderItem>(this)));
}

void NumberOrderItem::onDrop(const DragDrop&) {
    Drag = false;
    if (!controller) return;
    startRoutine(controller->CheckAnswerDrag(engine::Ref<NumberOrderItem>(this), OldPos));
}

} // namespace kibo
