/*
 * Runs a drag from press to release: contacts record a candidate container in collide, and the
 * release either drops the item into that container's first free slot or sends it back. isDrag
 * gates both the contact handlers and new presses.
 */
#include "framework/games/SlotItem.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/games/SlotContainer.h"

namespace kibo {
namespace {
// A dragged item follows the finger at this depth.
constexpr float kDragZ = -5.0f;
// Objects that are never a drop target: other items and the button.
constexpr const char* kItemName = "Item(Clone)";
constexpr const char* kButtonName = "But";
} // namespace

SlotItem::SlotItem() {
    follow = Follow::Centred;
    dragZ = kDragZ;
}

void SlotItem::remapReferences(const engine::Remap& r) {
    DragItem::remapReferences(r);
    r(collide);
}

engine::GameObject* SlotItem::ownContainer() const {
    // The item's parent is its slot and the slot's parent the holder; without either there is no
    // container.
    engine::GameObject* slot = gameObject()->parent();
    engine::GameObject* holder = slot ? slot->parent() : nullptr;
    return holder ? containerOf(*holder) : nullptr;
}

void SlotItem::touch(engine::Collider& other) {
    engine::GameObject* obj = other.gameObject();
    if (!isDrag || !obj) return;
    const engine::GameObject* own = ownContainer();
    // The own container is recognised by name, so two containers need different names for a drop
    // between them.
    if ((own && obj->name() == own->name()) || obj->name() == kItemName || obj->name() == kButtonName) return;
    collide = obj;
}

void SlotItem::onContactExit(engine::Collider&) {
    if (isDrag) collide = {};
}

void SlotItem::onPress() {
    isDrag = true;
    collide = {};
    onPickUp();
}

void SlotItem::putDown() {
    // Cleared before collide is read, so a contact ending from here on no longer resets the
    // target.
    isDrag = false;
    onPutDown();
    engine::GameObject* target = collide.get();
    engine::GameObject* holder = target ? slotHolder(*target) : nullptr;
    if (!holder || !dropIntoFirstFreeSlot(*gameObject(), *holder, duration)) jumpBack();
}

// A refused drop leaves the parent unchanged, so local zero is the centre of the item's current
// slot.
void SlotItem::jumpBack() {
    engine::tween::jump(gameObject(), engine::Vec3{0, 0, 0}, jumpower, 1, duration).local();
}

} // namespace kibo
