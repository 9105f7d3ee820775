/*
 * Scrolls a content rect inside a viewport by changing the content's anchored position.
 * Measurements are made in the viewport's local space, where contentBounds() and viewRect() can be
 * compared; moveContentBy() turns a shift found there into the space of the content's parent.
 * Dragging and scrollBy() go through setContentPosition(), normalized scrolling through
 * setNormalizedPosition(), and both move, clamp and then notify listeners if the position changed.
 * createScrollView() builds a matching hierarchy.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Rect RectMask::clipRect() const {
    // These are axis-aligned world bounds, so a rotated mask clips to its bounding box.
    return RectTransform::of(*gameObject()).worldRect();
}

RectTransform* ScrollRect::content() const {
    return dynamic_cast<RectTransform*>(content_.get());
}

void ScrollRect::setContent(RectTransform* r) {
    content_ = Ref<Component>(r);
    touchLayout();
}

RectTransform* ScrollRect::viewport() const {
    // With no usable viewport reference, the object's own rect serves as the viewport.
    if (auto* v = dynamic_cast<RectTransform*>(viewport_.get())) return v;
    return gameObject() ? &RectTransform::of(*gameObject()) : nullptr;
}

void ScrollRect::setViewport(RectTransform* r) {
    viewport_ = Ref<Component>(r);
    touchLayout();
}

void ScrollRect::setScrollingEnabled(bool on) {
    scrolling_ = on;
    // Ends a running drag, so switching scrolling back on cannot resume it from old start points.
    if (!on) dragging_ = false;
}

void ScrollRect::awake() {
    RectTransform::of(*gameObject());
}

Rect ScrollRect::viewRect() const {
    RectTransform* v = viewport();
    return v ? v->rect() : Rect{};
}

// Converts the content's world corners, so scale or rotation between the two rects is accounted
// for. Gives zero bounds when either rect is missing.
ScrollRect::Bounds ScrollRect::contentBounds() const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    auto corners = c->worldCorners();
    Vec2 lo = v->worldToLocal(corners[0].xy()), hi = lo;
    for (auto& w : corners) {
        Vec2 p = v->worldToLocal(w.xy());
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi};
}

// The shift, in viewport space, that brings the content back to a permitted place. For a view from
// -100 to 100, content from -50 to 350 gives -50, content from -350 to 50 gives 50, and content
// from -150 to 250 gives 0. Content 80 long with pivot 1 is put at 20 to 100.
Vec2 ScrollRect::clampOffset() const {
    RectTransform* c = content();
    if (!c) return {};
    Bounds b = contentBounds();
    Rect view = viewRect();
    float vmin[2] = {view.x, view.y}, vmax[2] = {view.x + view.width, view.y + view.height};
    float cmin[2] = {b.min.x, b.min.y}, cmax[2] = {b.max.x, b.max.y};
    float pivot[2] = {c->pivot().x, c->pivot().y};
    float out[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        float contentSize = cmax[i] - cmin[i], viewSize = vmax[i] - vmin[i];
        if (contentSize < viewSize) {
            // Short content sits where its pivot puts it inside the view.
            out[i] = vmin[i] + (viewSize - contentSize) * pivot[i] - cmin[i];
        } else if (cmin[i] > vmin[i]) {
            out[i] = vmin[i] - cmin[i];
        } else if (cmax[i] < vmax[i]) {
            out[i] = vmax[i] - cmax[i];
        }
    }
    return {out[0], out[1]};
}

void ScrollRect::moveContentBy(Vec2 viewDelta) {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v || (viewDelta.x == 0 && viewDelta.y == 0)) return;
    // Two points are converted and subtracted so that translation cancels out and only the scaled
    // and rotated shift remains.
    Vec3 w0 = v->transform().transformPoint({0, 0, 0});
    Vec3 w1 = v->transform().transformPoint({viewDelta.x, viewDelta.y, 0});
    GameObject* parent = c->gameObject()->parent();
    Vec2 d =
        parent
            ? (parent->transform().inverseTransformPoint(w1) - parent->transform().inverseTransformPoint(w0))
                  .xy()
            : (w1 - w0).xy();
    c->setAnchoredPosition(c->anchoredPosition() + d);
}

void ScrollRect::clamp() {
    if (!content()) return;
    moveContentBy(clampOffset());
}

void ScrollRect::notifyIfMoved(Vec2 before) {
    // Compared after clamping, so listeners hear about the final position, and a request that ends
    // where it began raises no event.
    if (contentPosition() != before) onValueChanged_.invoke(normalizedPosition());
}

Vec2 ScrollRect::contentPosition() const {
    RectTransform* c = content();
    return c ? c->anchoredPosition() : Vec2{};
}

void ScrollRect::setContentPosition(Vec2 p) {
    RectTransform* c = content();
    if (!c) return;
    // Taken before the move, as notifyIfMoved() needs the position from before both the move and
    // the clamp.
    Vec2 before = c->anchoredPosition();
    c->setAnchoredPosition(p);
    clamp();
    notifyIfMoved(before);
}

Vec2 ScrollRect::contentSize() const {
    RectTransform* c = content();
    return c ? c->size() : Vec2{};
}

void ScrollRect::setContentSize(Vec2 size) {
    RectTransform* c = content();
    if (!c) return;
    c->setSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    c->setSizeWithCurrentAnchors(Axis::Vertical, size.y);
    // A smaller content may no longer reach the view's edges, so its place is corrected here; this
    // path does not invoke onValueChanged_.
    clamp();
}

// 0 means the lower or left edges meet, 1 the upper or right ones. With a view from -100 to 100
// and content 400 long, the range is 200; content starting at -300 gives 1, at -200 gives 0.5. An
// axis with nothing to scroll reports 0.
Vec2 ScrollRect::normalizedPosition() const {
    Bounds b = contentBounds();
    Rect view = viewRect();
    float vmin[2] = {view.x, view.y}, vsize[2] = {view.width, view.height};
    float cmin[2] = {b.min.x, b.min.y}, csize[2] = {b.max.x - b.min.x, b.max.y - b.min.y};
    float out[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        float range = csize[i] - vsize[i];
        if (range > 0) out[i] = clampf((vmin[i] - cmin[i]) / range, 0, 1);
    }
    return {out[0], out[1]};
}

void ScrollRect::setNormalizedPosition(Vec2 n) {
    if (!content()) return;
    Vec2 before = contentPosition();
    Bounds b = contentBounds();
    Rect view = viewRect();
    float vmin[2] = {view.x, view.y}, vsize[2] = {view.width, view.height};
    float cmin[2] = {b.min.x, b.min.y}, csize[2] = {b.max.x - b.min.x, b.max.y - b.min.y};
    float want[2] = {clampf(n.x, 0, 1), clampf(n.y, 0, 1)};
    float delta[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        float range = csize[i] - vsize[i];
        // Solves normalizedPosition() for the content's start: for 0.5 in that example the target
        // is -100 - 100 = -200, so content at -300 moves by 100. Axes without range keep delta 0
        // and are left to clamp().
        if (range > 0) delta[i] = (vmin[i] - want[i] * range) - cmin[i];
    }
    moveContentBy({delta[0], delta[1]});
    clamp();
    notifyIfMoved(before);
}

void ScrollRect::setHorizontalNormalizedPosition(float x) {
    setNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::setVerticalNormalizedPosition(float y) {
    setNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::scrollToStart() {
    // Left edge and top edge, because y counts from the bottom.
    setNormalizedPosition({0, 1});
}

void ScrollRect::scrollBy(Vec2 delta) {
    if (!content()) return;
    Vec2 p = contentPosition();
    // The delta is in anchored-position units; an axis that is switched off keeps its present
    // value.
    setContentPosition({horizontal_ ? p.x + delta.x : p.x, vertical_ ? p.y + delta.y : p.y});
}

bool ScrollRect::handlesDrag() const {
    return isActiveAndEnabled() && scrolling_ && content() != nullptr;
}

// Uses the parent's space because anchored positions are measured there: under a scale of 2, a
// pointer travel of 100 becomes 50. The content's own space would shift along with the drag.
Vec2 ScrollRect::pointerInContentParent(Vec2 world) const {
    RectTransform* c = content();
    GameObject* parent = c ? c->gameObject()->parent() : nullptr;
    if (!parent) return world;
    float z = parent->transform().position().z;
    return parent->transform().inverseTransformPoint({world.x, world.y, z}).xy();
}

void ScrollRect::beginDrag(const UiPointerEvent& e) {
    if (!handlesDrag()) return;
    dragging_ = true;
    dragStartContent_ = contentPosition();
    dragStartPointer_ = pointerInContentParent(e.world);
}

void ScrollRect::drag(const UiPointerEvent& e) {
    // The conditions are tested again on each event, since the component may be disabled or lose
    // its content during a drag.
    if (!dragging_ || !handlesDrag()) return;
    // Measured from the start of the drag, not from the last event, so clamping loses nothing:
    // after overshooting an edge, the pointer must come back by the same amount before the content
    // moves.
    Vec2 d = pointerInContentParent(e.world) - dragStartPointer_;
    Vec2 p = dragStartContent_;
    if (horizontal_) p.x += d.x;
    if (vertical_) p.y += d.y;
    setContentPosition(p);
}

void ScrollRect::endDrag(const UiPointerEvent&) {
    dragging_ = false;
}

// Both references held here go through the remapper; one left out would keep its old target.
void ScrollRect::remapReferences(const Remap& r) {
    r(content_);
    r(viewport_);
}

ScrollViewParts createScrollView(GameObject& parent, std::string name, Vec2 size, Vec2 contentSize) {
    ScrollViewParts parts;
    parts.view = createUiChild(parent, std::move(name));
    RectTransform::of(*parts.view).setSizeDelta(size);
    parts.view->addComponent<Image>()->setColor(Color::clear());
    parts.scroll = parts.view->addComponent<ScrollRect>();

    GameObject* vp = createUiChild(*parts.view, "Viewport");
    parts.viewport = &RectTransform::of(*vp);
    parts.viewport->stretchToParent();
    vp->addComponent<RectMask>();

    GameObject* content = createUiChild(*vp, "Content");
    parts.content = &RectTransform::of(*content);
    // Anchor and pivot share the top-left corner, so later size changes extend the content right
    // and down, and short content rests at the top left when clamped.
    parts.content->setAnchors({0, 1}, {0, 1});
    parts.content->setPivot({0, 1});
    parts.content->setSizeDelta(contentSize);
    // Puts the content's top-left corner on the viewport's, the same place scrollToStart() leads
    // to.
    parts.content->setAnchoredPosition({0, 0});

    parts.scroll->setViewport(parts.viewport);
    parts.scroll->setContent(parts.content);
    return parts;
}

} // namespace engine::ui
