/*
 * Keeps the pressed flag of widgets and the on/off state of toggles. A press sets the flag; its
 * release, its cancel or disabling the widget clears it. Clicks arrive separately, and Button and
 * Toggle check isInteractable() before acting on one.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

Graphic* Selectable::targetGraphic() const {
    return dynamic_cast<Graphic*>(target_.get());
}

void Selectable::setTargetGraphic(Graphic* g) {
    target_ = Ref<Component>(g);
}

void Selectable::pointerDown(const UiPointerEvent&) {
    pressed_ = true;
}

void Selectable::pointerUp(const UiPointerEvent&) {
    pressed_ = false;
}

void Selectable::pressCancelled() {
    pressed_ = false;
}

void Selectable::remapReferences(const Remap& r) {
    r(target_);
}

void Selectable::awake() {
    RectTransform::of(*gameObject());
}

void Button::click() {
    if (isInteractable()) onClick_.invoke();
}

void Toggle::setIsOn(bool on) {
    // Leaving early also lets a listener set the state the toggle already has without starting
    // another round of calls.
    if (on_ == on) return;
    on_ = on;
    refresh();
    onValueChanged_.invoke(on_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    on_ = on;
    refresh();
}

Graphic* Toggle::checkmark() const {
    return dynamic_cast<Graphic*>(checkmark_.get());
}

void Toggle::setCheckmark(Graphic* g) {
    checkmark_ = Ref<Component>(g);
    refresh();
}

void Toggle::pointerClick(const UiPointerEvent&) {
    if (isInteractable()) setIsOn(!on_);
}

void Toggle::remapReferences(const Remap& r) {
    // The base call remaps the target graphic, which this class cannot reach itself.
    Selectable::remapReferences(r);
    r(checkmark_);
}

void Toggle::refresh() {
    if (Graphic* g = checkmark()) g->setEnabled(on_);
}

} // namespace engine::ui
