// A card of the card-order game: dragged into a free slot, or back to its place.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/games/DragItem.h"

namespace kibo {

class C22Controller;

// One card. It follows the finger centred at z 0, drawn at order 2; on release the first free slot within
// 0.7 of the finger on each axis takes it, else it goes back to its place after mixing.
class C22Drag : public engine::Cloneable<C22Drag, DragItem> {
public:
    C22Drag();

    // The card's place after mixing.
    engine::Vec3 OldPos{};
    // The controller's object.
    engine::Ref<engine::GameObject> C22;
    // The slot the card fills (-1: none).
    int inSlot = -1;

    // Back to OldPos over 0.5 s, then drawn at order 1.
    engine::Routine TranpPos();
    // Run when the third slot is filled: right when every card fills its own slot; a wrong order sends
    // every card back after 1 s.
    engine::Routine CheckWin();

    void remapReferences(const engine::Remap& r) override {
        DragItem::remapReferences(r);
        r(C22);
    }

protected:
    void onDragStart() override;
    void onDrop(const DragDrop& drop) override;
    void onTap() override;

private:
    C22Controller* controller() const;
    void releaseAt(engine::Vec2 point);
    void setOrder(int order);
};

} // namespace kibo
