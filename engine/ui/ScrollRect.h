// Scroll views: a content rect moved inside a viewport by dragging, clamped so it never leaves the view
// empty.
//
// Positions are the content's anchored position. The content is clamped to the viewport in every layout pass
// and at once by the setters, so writing a far-out position (or moving the content's Transform there) lands
// on the nearest end. Normalized positions run 0..1 per axis: 0 shows the left or bottom end, 1 the right or
// top end; content smaller than the viewport is placed by its pivot. A drag starting on a widget inside the
// view claims the pointer after the drag threshold, so the widget under the finger does not click.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

// Clips the drawing and the hit-testing of everything below it to its rect (a scroll view's viewport).
class RectMask : public Cloneable<RectMask> {
public:
    // The clip rect in world space (screen pixels for screen-space canvases).
    Rect clipRect() const;
};

// A view that scrolls its content horizontally and/or vertically.
class ScrollRect : public Cloneable<ScrollRect>, public PointerHandler {
public:
    // The rect that moves.
    RectTransform* content() const;
    void setContent(RectTransform* r);
    // The visible window (its own rect when unset).
    RectTransform* viewport() const;
    void setViewport(RectTransform* r);
    // Axes the user can scroll.
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    // Whether user drags scroll (clamping goes on either way); a drag in progress stops when switched off.
    bool scrollingEnabled() const { return scrolling_; }
    void setScrollingEnabled(bool on);
    // Whether a user drag is scrolling now.
    bool isDragging() const { return dragging_; }

    // The content's anchored position.
    Vec2 contentPosition() const;
    // Move the content, clamped to the view.
    void setContentPosition(Vec2 p);
    // Size of the content rect.
    Vec2 contentSize() const;
    // Resize the content (with its current anchors), then clamp.
    void setContentSize(Vec2 size);
    // Scroll position per axis, 0..1.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 n);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float y);
    // Show the start: the left end and the top end.
    void scrollToStart();
    // Scroll by a distance in content units on the scrollable axes (the mouse wheel).
    void scrollBy(Vec2 delta);
    // Pull the content back inside the view now.
    void clamp();
    // Listeners called with the normalized position when the content moves.
    Event<Vec2>& onValueChanged() { return onValueChanged_; }

    bool handlesDrag() const override;
    void beginDrag(const UiPointerEvent& e) override;
    void drag(const UiPointerEvent& e) override;
    void endDrag(const UiPointerEvent& e) override;
    void remapReferences(const Remap& r) override;
    // Adds the RectTransform when missing.
    void awake() override;
    void onDisable() override { dragging_ = false; }

private:
    struct Bounds {
        Vec2 min, max;
    };
    Bounds contentBounds() const;
    Rect viewRect() const;
    Vec2 clampOffset() const;
    void moveContentBy(Vec2 viewDelta);
    Vec2 pointerInContentParent(Vec2 world) const;
    void notifyIfMoved(Vec2 before);

    Ref<Component> content_;
    Ref<Component> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool scrolling_ = true;
    bool dragging_ = false;
    Vec2 dragStartContent_{};
    Vec2 dragStartPointer_{};
    Event<Vec2> onValueChanged_;
};

// A scroll view built in code: the view (image background, ScrollRect) > "Viewport" (mask, fills the view) >
// "Content" (anchored at the upper left, `contentSize`).
struct ScrollViewParts {
    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
};
// Create a scroll view under `parent` with a view of `size` and content of `contentSize`.
ScrollViewParts createScrollView(GameObject& parent, std::string name, Vec2 size, Vec2 contentSize);

} // namespace engine::ui
