// A shape-fit piece: tapped, or dragged onto the board.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace kibo {

class B70GameController;

// One piece container: follows the finger once a drag has begun and is judged on release.
class B70Answer : public engine::Cloneable<B70Answer> {
public:
    engine::Ref<B70GameController> controller;
    // The piece's home spot.
    engine::Vec3 defaultPos;
    // This is the right piece.
    bool isAnswer = false;
    // Seconds of the slide home and of the pause after the fit.
    float duration = 0.5f;
    // A drag is under way.
    bool isDrag = false;
    // Where the press began.
    engine::Vec2 oldPos;

    // The tap's verdict after a short pause.
    engine::Routine CheckClick();
    // The right piece: it shrinks away, the hole grows shut, and the end follows.
    engine::Routine Correct();
    // A wrong piece (or a drop off the board): wrong sound and back home.
    engine::Routine Wrong();
    // Size the piece's box collider to the cells it holds (no area without cells, so an empty piece takes
    // no taps).
    void fitColliderToCells();

    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void remapReferences(const engine::Remap& r) override { r(controller); }

private:
    void setColliderEnabled(bool on);
};

} // namespace kibo
