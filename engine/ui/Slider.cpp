/*
 * Turns a number or a pointer position into a slider value and drives the anchors of the fill and
 * the handle from it. Value changes go through set(), which constrains, stores, refreshes and then
 * notifies; pointer input reaches it by way of setFromPointer() and setValue(). Direction only
 * affects the mapping between value and track, so changing it needs a refresh but no new value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

bool isVertical(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool isReversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

} // namespace

float Slider::constrain(float v) const {
    // The ends may come in either order: after setRange(10, 0) the value is clamped to 0..10,
    // while normalizedValue() is 0 at 10 and 1 at 0.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = clampf(v, lo, hi);
    return whole_ ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
    v = constrain(v);
    // Compared after constraining, so dragging on beyond an end of the track raises no further
    // events.
    bool changed = v != value_;
    value_ = v;
    refresh();
    if (changed && notify) onValueChanged_.invoke(value_);
}

void Slider::setValue(float v) {
    set(v, true);
}

void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

float Slider::normalizedValue() const {
    // A range of zero length would divide by zero, so it counts as the start.
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float t) {
    setValue(lerpf(min_, max_, clampf(t, 0, 1)));
}

// The refresh in set() is needed even when the value stays: going from 0..1 to 0..2 moves a value
// of 1 from the end of the track to its middle.
void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = max;
    set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    whole_ = on;
    set(value_, true);
}

void Slider::setDirection(SliderDirection d) {
    direction_ = d;
    refresh();
}

RectTransform* Slider::fillRect() const {
    return dynamic_cast<RectTransform*>(fill_.get());
}

void Slider::setFillRect(RectTransform* r) {
    fill_ = Ref<Component>(r);
    refresh();
}

RectTransform* Slider::handleRect() const {
    return dynamic_cast<RectTransform*>(handle_.get());
}

void Slider::setHandleRect(RectTransform* r) {
    handle_ = Ref<Component>(r);
    refresh();
}

void Slider::pointerDown(const UiPointerEvent& e) {
    // The press is recorded even when the slider is not interactable; only the jump to the pressed
    // point depends on that.
    Selectable::pointerDown(e);
    if (isInteractable()) setFromPointer(e.world);
}

void Slider::drag(const UiPointerEvent& e) {
    if (isInteractable()) setFromPointer(e.world);
}

void Slider::setFromPointer(Vec2 world) {
    RectTransform* track = nullptr;
    // The handle's anchors are fractions of its parent, so measuring the pointer in that same rect
    // puts the handle under it.
    if (RectTransform* h = handleRect()) track = h->parentRect();
    if (!track) track = &RectTransform::of(*gameObject());
    Rect r = track->rect();
    Vec2 p = track->worldToLocal(world);
    bool vertical = isVertical(direction_);
    float extent = vertical ? r.height : r.width;
    if (extent <= 0) return;
    // The rect's own origin is subtracted first: with r.x = -100 and a width of 200, a pointer at
    // local x 50 gives 150 / 200 = 0.75, which RightToLeft turns into 0.25.
    float t = clampf(vertical ? (p.y - r.y) / extent : (p.x - r.x) / extent, 0, 1);
    if (isReversed(direction_)) t = 1 - t;
    setValue(lerpf(min_, max_, t));
}

void Slider::refresh() {
    float t = clampf(normalizedValue(), 0, 1);
    bool vertical = isVertical(direction_);
    bool reversed = isReversed(direction_);
    if (RectTransform* f = fillRect()) {
        Vec2 lo{0, 0}, hi{1, 1};
        // The references pick the axis to shrink; the other axis keeps 0..1. At t = 0.25 the fill
        // spans 0..0.25, or 0.75..1 when reversed.
        float& start = vertical ? lo.y : lo.x;
        float& end = vertical ? hi.y : hi.x;
        if (reversed)
            start = 1 - t;
        else
            end = t;
        f->setAnchors(lo, hi);
    }
    if (RectTransform* h = handleRect()) {
        float at = reversed ? 1 - t : t;
        if (vertical)
            h->setAnchors({0, at}, {1, at});
        else
            h->setAnchors({at, 0}, {at, 1});
    }
}

void Slider::remapReferences(const Remap& r) {
    Selectable::remapReferences(r);
    r(fill_);
    r(handle_);
}

} // namespace engine::ui
