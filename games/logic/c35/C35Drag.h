// A picture-grid card: dragged onto the "?" cell.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/games/DragItem.h"

namespace kibo {

class C35Controller;

// One card: its frame (first child) and a panel (second child) whose first child shows its picture. It
// follows the finger centred at z 0 from the first movement, once it has been dealt; the drop is judged by
// where the finger lets go.
class C35Drag : public engine::Cloneable<C35Drag, DragItem> {
public:
    C35Drag();

    // The controller.
    engine::Ref<C35Controller> C35;
    // The card's dealt place.
    engine::Vec2 OldPos;
    // The win effect (hidden until the win).
    engine::Ref<engine::GameObject> Effect;
    // Dealt to its place (its move there may still run): from then on it can be dragged.
    bool dealt = false;

    // Deal the card to `place` over `seconds`.
    void dealTo(engine::Vec3 place, float seconds);
    // The right card on the "?": it settles there, the effect shows and the end follows 2.2 s after the drop.
    engine::Routine WinGame();
    // Any other drop: the wrong sound and back to the dealt place.
    engine::Routine InCorrect();

    void remapReferences(const engine::Remap& r) override {
        DragItem::remapReferences(r);
        r(C35);
        r(Effect);
    }

protected:
    bool acceptsPress() const override;
    void onDragStart() override;
    void onDrop(const DragDrop& drop) override;

private:
    void setOrders(int frame, int panel, int picture);
};

} // namespace kibo
