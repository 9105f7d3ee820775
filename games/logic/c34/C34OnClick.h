// A pattern-gap piece: tapped, or dragged into the gap.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/games/DragItem.h"

namespace kibo {

class C34Controller;

// One piece: a touch becomes a drag once it is more than 0.5 from where it began in x or in y (and stays
// one if it comes back); dragged, the piece follows the finger centred at z 0 and turns upright to the
// gap. It takes touches only while the controller's pieces are open.
class C34OnClick : public engine::Cloneable<C34OnClick, DragItem> {
public:
    C34OnClick();

    // The controller.
    engine::Ref<C34Controller> C34;
    // The piece's place after the swaps, recorded by the show.
    engine::Vec2 oldPos;

    // Whether this piece shows the hidden slot's picture.
    bool isRight() const;
    // The right piece landed: the others fade, and the end follows 2 s later.
    engine::Routine DoneDrag();
    // A wrong drag: back to its place, turned back to rest.
    engine::Routine MoveOlsPos();
    // The right tap: the piece flies into the gap, and the end follows 4 s after the tap.
    engine::Routine Move();

    void remapReferences(const engine::Remap& r) override {
        DragItem::remapReferences(r);
        r(C34);
    }

protected:
    bool acceptsPress() const override;
    void onDragStart() override;
    void onTap() override;
    void onDrop(const DragDrop& drop) override;

private:
    void setCollider(bool on);
    void setOrders(int piece, int picture);
    // Fade the other pieces out and close every piece.
    void fadeOthers();
};

} // namespace kibo
