// Pointer handling of UI components, and the basic widgets: buttons and toggles.
//
// The UI system hit-tests graphics front-most first and hands the press to the nearest component at or above
// the hit object that handles presses, and the drag to the nearest one that handles drags. When they differ
// (a button inside a scroll view) and the pointer moves past the drag threshold, the drag handler takes the
// pointer and the press is cancelled: no click follows. A click comes on release when the pointer lies over
// the pressed widget (or its children) and the press was not cancelled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Event.h"

namespace engine::ui {

class Graphic;

// What UI pointer handlers receive.
struct UiPointerEvent {
    Vec2 screen;      // pointer now, screen pixels from the lower left
    Vec2 pressScreen; // where the press began
    Vec2 world;      // pointer on the plane of the handler's canvas (screen pixels for screen-space canvases)
    Vec2 pressWorld; // press point on that plane
};

// Mix-in of UI components that take pointer input. Components derive from Component and this.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // Whether it takes presses, releases and clicks now.
    virtual bool handlesPress() const { return false; }
    // Whether it takes drags now.
    virtual bool handlesDrag() const { return false; }
    // Whether its drag starts with the press instead of after the drag threshold (sliders).
    virtual bool dragsAtOnce() const { return false; }
    // The press landed on it.
    virtual void pointerDown(const UiPointerEvent&) {}
    // Its press ended (not called after a cancel).
    virtual void pointerUp(const UiPointerEvent&) {}
    // Released over it after a press on it.
    virtual void pointerClick(const UiPointerEvent&) {}
    // A drag handler took over its press.
    virtual void pressCancelled() {}
    // The drag began (past the threshold, or at the press for dragsAtOnce).
    virtual void beginDrag(const UiPointerEvent&) {}
    // Every pointer move while dragging.
    virtual void drag(const UiPointerEvent&) {}
    // The drag ended with the release (or the handler went away).
    virtual void endDrag(const UiPointerEvent&) {}
};

// Base of interactive widgets: the interactable flag and the pressed state.
class Selectable : public Component, public PointerHandler {
public:
    // Whether the widget reacts; a non-interactable widget still blocks the pointer.
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // Interactable, enabled and active in the hierarchy.
    bool isInteractable() const { return interactable_ && isActiveAndEnabled(); }
    // Whether a press on it is held now.
    bool isPressed() const { return pressed_; }
    // The graphic showing the widget's state (the background image), or nullptr.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g);

    bool handlesPress() const override { return isActiveAndEnabled(); }
    void pointerDown(const UiPointerEvent&) override;
    void pointerUp(const UiPointerEvent&) override;
    void pressCancelled() override;
    void remapReferences(const Remap& r) override;
    // Adds the RectTransform when missing.
    void awake() override;
    // A widget switched off mid-press forgets the press.
    void onDisable() override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Component> target_;
};

// A push button: click on release over the pressed button.
class Button : public Cloneable<Button, Selectable> {
public:
    // Listeners called on each click.
    Event<>& onClick() { return onClick_; }
    // Click as if the user did (runs the listeners when interactable).
    void click();
    void pointerClick(const UiPointerEvent&) override { click(); }

private:
    Event<> onClick_;
};

// An on/off switch; a click flips it. A graphic (the check mark) is shown while on.
class Toggle : public Cloneable<Toggle, Selectable> {
public:
    // The state.
    bool isOn() const { return on_; }
    // Change the state; raises onValueChanged when it changes.
    void setIsOn(bool on);
    // Change the state without raising onValueChanged.
    void setIsOnWithoutNotify(bool on);
    // Listeners called with the new state.
    Event<bool>& onValueChanged() { return onValueChanged_; }
    // The graphic enabled while on, or nullptr.
    Graphic* checkmark() const;
    void setCheckmark(Graphic* g);
    void pointerClick(const UiPointerEvent&) override;
    void remapReferences(const Remap& r) override;

private:
    void refresh();
    bool on_ = false;
    Ref<Component> checkmark_;
    Event<bool> onValueChanged_;
};

} // namespace engine::ui
