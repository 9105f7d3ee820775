/*
 * Finds the slots among a holder's direct children and places items in them. Each query walks the
 * children again, so nothing is cached and a reparented item counts at once. The drop gets its
 * target from firstFreeSlot, which like filledSlots works on the list slotsOf builds.
 */
#include "framework/games/SlotContainer.h"

#include <cctype>
#include <string>

#include "engine/tween/Tween.h"

namespace kibo {
namespace {
bool isSlotName(const std::string& name) {
    constexpr std::string_view kPrefix = "pos";
    // The size test demands at least one character after the prefix: "pos" alone fails here,
    // "pos12" passes, and "pos1a" fails in the loop below.
    if (name.size() <= kPrefix.size() || name.compare(0, kPrefix.size(), kPrefix) != 0) return false;
    for (size_t i = kPrefix.size(); i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}
} // namespace

std::vector<engine::GameObject*> slotsOf(const engine::GameObject& holder) {
    std::vector<engine::GameObject*> out;
    for (const auto& child : holder.children())
        if (isSlotName(child->name())) out.push_back(child.get());
    return out;
}

engine::GameObject* firstFreeSlot(const engine::GameObject& holder) {
    for (engine::GameObject* slot : slotsOf(holder))
        if (slot->childCount() == 0) return slot;
    return nullptr;
}

int filledSlots(const engine::GameObject& holder) {
    int n = 0;
    for (const engine::GameObject* slot : slotsOf(holder))
        if (slot->childCount() > 0) ++n;
    return n;
}

bool dropIntoFirstFreeSlot(engine::GameObject& item, const engine::GameObject& holder, float seconds) {
    engine::GameObject* slot = firstFreeSlot(holder);
    if (!slot) return false;
    // Reparenting comes first because the move is local: zero then means the new slot's centre,
    // and the slot counts as filled before the item arrives.
    item.setParent(slot, true);
    engine::tween::move(&item, engine::Vec3{0, 0, 0}, seconds).local();
    return true;
}

} // namespace kibo
