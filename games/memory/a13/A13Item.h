// Put them back: one picture place, dragged from the column back home.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "framework/games/DragItem.h"

namespace kibo {

// A place: its picture follows the finger centred (no threshold) in front of the scene while it is in the
// column and not yet home; released near its own home it snaps in, anywhere else it jumps back.
class A13Item : public engine::Cloneable<A13Item, DragItem> {
public:
    A13Item();

    // The place's position when it is created: the picture's home.
    engine::Vec3 correctPos{};
    // Its place in the column.
    engine::Vec3 sortPos{};
    // In the column, draggable.
    bool isChoosed = false;
    // Back home (takes no more input).
    bool isCorrect = false;
    // Height and seconds of the jumps into and back to the column.
    float jumpPower = 3;
    float duration = 0.3f;

    void awake() override;
    // Wait, then jump into the column at `target` and become draggable.
    engine::Routine Move(engine::Vec3 target);

protected:
    bool acceptsPress() const override { return isChoosed && !isCorrect; }
    void onDrop(const DragDrop& drop) override;
    // A press let go without a move is a release where the picture stands.
    void onTap() override { onDrop({}); }

private:
    void jumpBack();
};

} // namespace kibo
