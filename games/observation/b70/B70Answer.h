// A shape-fit piece: tapped, or dragged onto the board.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/games/DragItem.h"

namespace kibo {

class B70GameController;

// One piece container: a drag begins once the finger has moved more than 0.2 on both axes; the piece then
// follows it centred, in front of the board, and is judged on release. A press that never became a drag is
// a tap. The piece's home spot is DragItem::home (the `defaultPos` of the game).
class B70Answer : public engine::Cloneable<B70Answer, DragItem> {
public:
    B70Answer();

    engine::Ref<B70GameController> controller;
    // This is the right piece.
    bool isAnswer = false;
    // Seconds of the slide home and of the pause after the fit.
    float duration = 0.5f;

    // The tap's verdict after a short pause.
    engine::Routine CheckClick();
    // The right piece: it shrinks away, the hole grows shut, and the end follows.
    engine::Routine Correct();
    // A wrong piece (or a drop off the board): wrong sound and back home.
    engine::Routine Wrong();
    // Size the piece's box collider to the cells it holds (no area without cells, so an empty piece takes
    // no taps).
    void fitColliderToCells();

    void remapReferences(const engine::Remap& r) override {
        DragItem::remapReferences(r);
        r(controller);
    }

protected:
    // The tap's verdict after a short pause (the collider off meanwhile).
    void onTap() override;
    // Fitted when the right piece lands over the hole; anything else goes home.
    void onDrop(const DragDrop& drop) override;

private:
    // Whether the piece's cells lie over the hole's cells, within the fit distance.
    bool overTheHole() const;
    void setColliderEnabled(bool on);
};

} // namespace kibo
