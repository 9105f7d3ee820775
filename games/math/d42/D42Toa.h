// A wagon of the number train: a fixed one in its train place, or a loose one the child drags onto an
// empty place.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/games/DragItem.h"

namespace kibo {

class D42GameController;

// Taken while the controller's lock is free; a press takes the lock until the wagon is placed (given back at
// once) or has settled back after a wrong drop. A settling wagon takes no press, so it neither follows a
// drag nor is tested again until it is back.
class D42Toa : public engine::Cloneable<D42Toa, DragItem> {
public:
    D42Toa();

    engine::Ref<D42GameController> controller;
    // The wagon's number.
    std::string data;
    // A loose wagon that may be dragged.
    bool isAble = false;
    // Being dragged or settling back (a placed wagon keeps it).
    bool isDrag = false;
    // Seconds of its moves.
    float duration = 0.5f;

    // Settling back after a wrong drop.
    bool isSettling() const { return settling_; }
    void remapReferences(const engine::Remap& r) override;

protected:
    bool acceptsPress() const override;
    void onPress() override;
    void onDrop(const DragDrop&) override { release(); }
    // A press released without moving counts as a drop where the wagon stands.
    void onTap() override { release(); }

private:
    void release();
    engine::Routine settleBack();
    bool settling_ = false;
};

} // namespace kibo
