// A slider: a value between a minimum and a maximum (0..1 by default), set by pressing or dragging along it.
#pragma once

#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

// Which way the value grows.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value picked along a track; the fill and the handle follow it.
class Slider : public Cloneable<Slider, Selectable> {
public:
    // The value, within [minValue, maxValue].
    float value() const { return value_; }
    // Set the value (clamped); raises onValueChanged when it changes.
    void setValue(float v);
    // Set the value (clamped) without raising onValueChanged (restoring a stored setting).
    void setValueWithoutNotify(float v);
    // The value mapped to 0..1.
    float normalizedValue() const;
    void setNormalizedValue(float t);
    // Range ends; the value is clamped again when they change.
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    // Whether the value snaps to whole numbers.
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool on);
    // Which way the value grows.
    SliderDirection direction() const { return direction_; }
    void setDirection(SliderDirection d);
    // Listeners called with the new value.
    Event<float>& onValueChanged() { return onValueChanged_; }

    // The rect stretched from the start to the value (anchors are driven), or nullptr.
    RectTransform* fillRect() const;
    void setFillRect(RectTransform* r);
    // The rect placed at the value (anchors are driven); its parent is the track pressed along, or nullptr.
    RectTransform* handleRect() const;
    void setHandleRect(RectTransform* r);

    bool handlesDrag() const override { return isInteractable(); }
    bool dragsAtOnce() const override { return true; }
    void pointerDown(const UiPointerEvent& e) override;
    void drag(const UiPointerEvent& e) override;
    void remapReferences(const Remap& r) override;

private:
    float constrain(float v) const;
    void set(float v, bool notify);
    void setFromPointer(Vec2 world);
    void refresh();

    float value_ = 0;
    float min_ = 0, max_ = 1;
    bool whole_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<Component> fill_;
    Ref<Component> handle_;
    Event<float> onValueChanged_;
};

} // namespace engine::ui
