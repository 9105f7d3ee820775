/*
 * Reads the shared fields, then replaces the numbers; an entry that is no integer becomes 0, so
 * later numbers keep their places.
 */
#include "games/math/d25/D25Level.h"

namespace kibo {

void D25CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    nums.clear();
    if (const engine::Json* list = engine::findMember(json, "nums"); list && list->is_array())
        for (const engine::Json& n : *list)
            nums.push_back(n.is_number_integer() ? n.get<int>() : 0);
}

} // namespace kibo
