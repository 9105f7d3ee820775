/*
 * Reads the bag numbers of a level; an entry that is not an integer becomes 0, which the
 * controller then refuses.
 */
#include "games/math/d18/D18Level.h"

namespace kibo {

void D18CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    result.clear();
    if (const engine::Json* list = engine::findMember(json, "result"); list && list->is_array())
        for (const engine::Json& n : *list)
            result.push_back(n.is_number_integer() ? n.get<int>() : 0);
}

} // namespace kibo
