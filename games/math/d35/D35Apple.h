// An apple of D35: grows on its spot, sways, then is dragged into the basket or jumps back.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/games/DragItem.h"

namespace kibo {

class D35GameController;

class D35Apple : public engine::Cloneable<D35Apple, DragItem> {
public:
    D35Apple();

    engine::Ref<D35GameController> controller;
    // The rest position relative to the apple's spot.
    engine::Vec3 defaultLocalPos{};
    // Being dragged.
    bool picked = false;
    // Counted into the basket: never taken again.
    bool inBasket = false;
    // On its way back after a wrong drop: not taken until it is home.
    bool returning = false;

    engine::Routine Appearing(double waiting);
    engine::Routine Correct();
    engine::Routine Wrong();

    void remapReferences(const engine::Remap& r) override;

protected:
    bool acceptsPress() const override;
    void onDragStart() override { picked = true; }
    void onTap() override { release(); }
    void onDrop(const DragDrop&) override { release(); }

private:
    void release();
};

} // namespace kibo
