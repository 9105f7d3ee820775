// Shoe pairs: a loose shoe the child drags onto its black twin on the shelf.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/games/DragItem.h"

namespace kibo {

// A loose shoe: parked below its place until it jumps in, then it follows the finger centred at z 0; the
// release is judged by the controller.
class B64DragObj : public engine::Cloneable<B64DragObj, DragItem> {
public:
    B64DragObj();

    // The shoe's resting place in world x and y.
    engine::Vec2 oldPos{};
    // The controller's object.
    engine::Ref<engine::GameObject> B64;

    // Remember the resting place and park the shoe 5 units below it, collider off.
    void SetOlPos();
    // Jump into place; the shoe can be taken once it has landed.
    engine::Routine Effect();
    // The resting place at z 0.
    engine::Vec3 restPlace() const { return {oldPos.x, oldPos.y, 0}; }
    void setDrawingOrder(int order);
    void setColliderEnabled(bool on);

    void remapReferences(const engine::Remap& r) override {
        DragItem::remapReferences(r);
        r(B64);
    }

protected:
    void onDragStart() override { setDrawingOrder(3); }
    void onDrop(const DragDrop& drop) override;
    // A press let go without a move is a release where the shoe lies.
    void onTap() override { onDrop({}); }
};

} // namespace kibo
