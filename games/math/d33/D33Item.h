// Shape sorter (D33): one shape piece.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/games/DragItem.h"

namespace kibo {

class D33GameController;

// A piece: taken once every piece has appeared, dragged centred under the finger in front of the board, and
// judged on release against the two holes; a press without a move is a drop where it lies.
class D33Item : public engine::Cloneable<D33Item, DragItem> {
public:
    D33Item();

    engine::Ref<D33GameController> controller;
    // Lower-case, trimmed name of the piece's picture.
    std::string typeOfShape;
    // Home position in world space.
    engine::Vec3 defaltPos{};
    // The piece is held.
    bool picked = false;
    // Height of the jump home.
    float jumpPower = 0.5f;

    // Pop into view with the appear sound.
    engine::Routine ItemAppearing();
    // The wrong-answer sound and the jump home; the piece can be taken again 1 s later.
    engine::Routine Wrong();

    void remapReferences(const engine::Remap& r) override {
        DragItem::remapReferences(r);
        r(controller);
    }

protected:
    bool acceptsPress() const override;
    void onTap() override { judge(); }
    void onDrop(const DragDrop&) override { judge(); }

private:
    void judge();
};

} // namespace kibo
