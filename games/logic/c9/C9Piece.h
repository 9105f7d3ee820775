// A jigsaw piece: dragged from its slot and snapped into its solved place when released near it.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/games/DragItem.h"

namespace kibo {

class C9Board;

// One piece (C9's and C9Z's). It follows the finger centred, keeping its z; on release it snaps in when it
// lies less than 0.5 from its place on each axis, else goes back to its slot.
class C9Piece : public engine::Cloneable<C9Piece, DragItem> {
public:
    C9Piece();

    engine::Ref<C9Board> controller;
    // The solved place (world).
    engine::Vec3 correcttPos{};
    // The slot the piece was offered in (world), and its number, 1 or 2.
    engine::Vec3 originPos{};
    int idPos = 0;

    // Store the present position as the solved place.
    void setupPiece();
    // Scale to the offer size, or to full size.
    void turnToSmallSize();
    void turnToOriginSize();
    // Snap in (right) or go back to the slot (wrong).
    void CheckCorrect();

    void remapReferences(const engine::Remap& r) override {
        DragItem::remapReferences(r);
        r(controller);
    }

protected:
    void onDragStart() override;
    void onDrop(const DragDrop& drop) override;
    // A press released where it was taken: picked up and let go again.
    void onTap() override;

private:
    void pickUp();
    void letGo();
};

// C9Z's piece: C9's as it is.
class C9ZPiece : public engine::Cloneable<C9ZPiece, C9Piece> {};

} // namespace kibo
