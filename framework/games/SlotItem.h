// An item dragged between two containers of slots (SlotContainer.h): dropped on the other container it
// takes that container's first free slot; anywhere else it jumps back to its own slot.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/games/DragItem.h"

namespace kibo {

// The drop target is the container the item touches while dragged, other than its own, another item
// ("Item(Clone)") or the button ("But"); any contact ending clears it, and so does a new press, so a drop
// never lands in a container this drag did not touch. A release over a full container sends the item
// back to its slot, where it counts. Leaves say when a press is taken, what it does, and where a
// container's slots lie.
class SlotItem : public DragItem {
public:
    SlotItem();

    // Being dragged.
    bool isDrag = false;
    // The drop target, or none.
    engine::Ref<engine::GameObject> collide;
    // The jump back to the slot: its power and the seconds of every move.
    float jumpower = 0.5f;
    float duration = 0.5f;

    // The container of the item's slot.
    engine::GameObject* ownContainer() const;
    // The object whose children are the slots of `container`, and the container of a slot holder (the
    // container itself, unless a leaf keeps its slots deeper).
    virtual engine::GameObject* slotHolder(engine::GameObject& container) const { return &container; }
    virtual engine::GameObject* containerOf(engine::GameObject& holder) const { return &holder; }

    void onContactEnter(engine::Collider& other) override { touch(other); }
    void onContactStay(engine::Collider& other) override { touch(other); }
    void onContactExit(engine::Collider& other) override;
    void remapReferences(const engine::Remap& r) override;

protected:
    // Whether a press now is taken (the controller's gate).
    virtual bool mayPickUp() const = 0;
    // A taken press (sounds, closing the gate); the release that ends the drag.
    virtual void onPickUp() {}
    virtual void onPutDown() {}

    bool acceptsPress() const final { return !isDrag && mayPickUp(); }
    void onPress() final;
    void onDrop(const DragDrop&) final { putDown(); }
    void onTap() final { putDown(); }

private:
    void touch(engine::Collider& other);
    void putDown();
    void jumpBack();
};

} // namespace kibo
