// Sizes (D34): a coloured piece dragged onto the outline of its own size.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/games/DragItem.h"

namespace kibo {

// Child 0 of a picture: a sprite renderer, and a polygon collider once the opening is over. Dragged centred
// under the finger; a release (or a press without a move) is judged in the picture's local space.
class D34Drag : public engine::Cloneable<D34Drag, DragItem> {
public:
    D34Drag();

    // The outline's local position: the target.
    engine::Vec2 vector{};
    // The piece's own local position when play starts: its home.
    engine::Vec2 oldPos{};
    // The controller's object.
    engine::Ref<engine::GameObject> D34;
    // Shown at the piece for a moment after a right drop.
    engine::Ref<engine::GameObject> Effect;

    // Store the target and the home.
    void SetPos();
    // The shape's name 0.75 s later, when the level has its clip.
    engine::Routine SoundShape();
    // Onto the outline, the effect and a punch of the scale.
    engine::Routine EffectCorrect();
    // The end after the shape's clip and 2.5 s.
    engine::Routine WinGame();

    void remapReferences(const engine::Remap& r) override {
        DragItem::remapReferences(r);
        r(D34);
        r(Effect);
    }

protected:
    void onDragStart() override;
    void onTap() override { judge(); }
    void onDrop(const DragDrop&) override { judge(); }

private:
    void judge();
    void setOrder(int order);
};

} // namespace kibo
