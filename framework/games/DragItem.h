// A piece the child drags onto a target: press on its collider, a drag past a start threshold, following
// the finger, and on release the drop (or a tap, for a press that never became a drag).
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace kibo {

// When a press becomes a drag: the pointer has moved more than `distance` from the press point along both
// axes at once (Axes::Both) or along either (Axes::Either). DragStart::anyMovement() starts at the first
// movement.
struct DragStart {
    enum class Axes { Both, Either };
    float distance = 0;
    Axes axes = Axes::Either;

    static DragStart anyMovement() { return {0, Axes::Either}; }
    static DragStart bothAxesBeyond(float d) { return {d, Axes::Both}; }
    static DragStart eitherAxisBeyond(float d) { return {d, Axes::Either}; }
    // Whether a move of `moved` from the press point starts the drag.
    bool startsAt(engine::Vec2 moved) const;
};

// Where a dragged item was let go.
struct DragDrop {
    // The front-most target whose collider lies under the pointer, else the front-most one overlapping the
    // item's collider, else null.
    engine::GameObject* target = nullptr;
    // The pointer's world point at release.
    engine::Vec2 pointer;
    // Distance in x and y from the item to `DragItem::namedTarget` (infinity without one).
    float namedDistance = std::numeric_limits<float>::infinity();
};

// Base of a dragged piece; leaves say what a tap and a drop do (and may refuse presses). Set the item's
// collider in the template; moves and drops are judged in world x and y.
class DragItem : public engine::Cloneable<DragItem> {
public:
    // How the pointer places the item while dragged.
    enum class Follow {
        GrabOffset, // keeps where on the item the finger took it
        Centred,    // the item's centre under the finger
    };

    DragStart dragStart = DragStart::anyMovement();
    Follow follow = Follow::GrabOffset;
    // The item's world z while dragged; none keeps its z at the drag's start.
    std::optional<float> dragZ;
    // The objects a drop may land on (their colliders are looked at).
    std::vector<engine::Ref<engine::GameObject>> targets;
    // The target whose distance a drop reports (a Part's own tolerance rule).
    engine::Ref<engine::GameObject> namedTarget;
    // Where goBack() returns the item; none: where it stood when the press began.
    std::optional<engine::Vec3> home;

    // Whether a press is held on the item, and whether it has become a drag.
    bool isPressed() const { return pressed_; }
    bool isDragging() const { return dragging_; }
    // A tween moving the item back to `home` (or its place at the press) in `seconds`.
    engine::Tween goBack(float seconds);
    // The place goBack() returns to.
    engine::Vec3 homePlace() const { return home.value_or(pressPlace_); }
    // The world point of the press taken last.
    engine::Vec2 pressPoint() const { return pressPoint_; }

    void onPointerDown(const engine::PointerEvent& e) final;
    void onPointerDrag(const engine::PointerEvent& e) final;
    void onPointerUp(const engine::PointerEvent& e) final;
    void remapReferences(const engine::Remap& r) override;

protected:
    // Whether a press now is taken (a refused press neither drags nor taps).
    virtual bool acceptsPress() const { return true; }
    // A press taken (before any drag or tap; it may still become either).
    virtual void onPress() {}
    // A press released without becoming a drag.
    virtual void onTap() {}
    // The drag has begun (the item's move tween was killed just before).
    virtual void onDragStart() {}
    // The release of a drag.
    virtual void onDrop(const DragDrop&) {}

private:
    DragDrop dropAt(engine::Vec2 pointer) const;
    void followTo(engine::Vec2 pointer);

    bool pressed_ = false;
    bool dragging_ = false;
    engine::Vec2 pressPoint_;
    engine::Vec2 grabOffset_;
    engine::Vec3 pressPlace_;
    float dragDepth_ = 0;
};

} // namespace kibo
