// Number order (D5 and D11): one token tile or number card the child taps or drags onto the next place.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/games/DragItem.h"

namespace kibo {

class NumberOrderController;

// A press raises the item; a drag begins once the finger has moved more than 0.2 on both axes at once (a
// move along one axis alone stays a tap), and the item then follows it centred at z 0. A release runs the
// controller's tap check or drag check as a routine on the item. Its token is its object name.
class NumberOrderItem : public engine::Cloneable<NumberOrderItem, DragItem> {
public:
    NumberOrderItem();

    engine::Ref<NumberOrderController> controller;
    // The touch point of the last press taken.
    engine::Vec3 checkpos;
    // The item is being dragged.
    bool Drag = false;
    // Where a wrong drag sends the item back (its place at the start).
    engine::Vec3 OldPos;
    // A tap check of this item is running; taps on it are ignored.
    bool checkClick = false;

    // Draw the item's sprite at `order` and its text (first child) at `order + 1`.
    void setOrders(int order);
    void setColliderEnabled(bool on);

    void remapReferences(const engine::Remap& r) override {
        DragItem::remapReferences(r);
        r(controller);
    }

protected:
    void onPress() override;
    void onDragStart() override;
    void onTap() override;
    void onDrop(const DragDrop& drop) override;
};

// The component names of the two games: one behaviour.
class D5ClickAndDrag : public engine::Cloneable<D5ClickAndDrag, NumberOrderItem> {};
class D11Anwers : public engine::Cloneable<D11Anwers, NumberOrderItem> {};

} // namespace kibo
