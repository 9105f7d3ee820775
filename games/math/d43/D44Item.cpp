/*
 * Finds a container's slot holder by going down through "ani" to "bf", and gets back from holder
 * to container.
 */
#include "games/math/d43/D44Item.h"

namespace kibo {

engine::GameObject* D44Item::slotHolder(engine::GameObject& container) const {
    engine::GameObject* ani = container.findChild("ani");
    return ani ? ani->findChild("bf") : nullptr;
}

// Climbs the same two levels, so change both together.
engine::GameObject* D44Item::containerOf(engine::GameObject& holder) const {
    engine::GameObject* ani = holder.parent();
    return ani ? ani->parent() : nullptr;
}

} // namespace kibo
