// Containers that hold items in slots: the slots are the holder's children named "pos1", "pos2", ... in
// child order, a slot is filled when it has a child, and an item lies in its slot as its child.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace kibo {

// The slots of a holder: its children named "pos" and a number, in child order.
std::vector<engine::GameObject*> slotsOf(const engine::GameObject& holder);
// The first slot, in child order, that has no child; null when every slot is filled.
engine::GameObject* firstFreeSlot(const engine::GameObject& holder);
// How many slots of the holder hold an item.
int filledSlots(const engine::GameObject& holder);
// Put `item` into the holder's first free slot: it becomes that slot's child (keeping its place in the
// world) and moves to the slot's centre over `seconds`. False, and nothing done, when every slot is filled.
bool dropIntoFirstFreeSlot(engine::GameObject& item, const engine::GameObject& holder, float seconds);

} // namespace kibo
