/*
 * Reads a level's counts afresh: a missing or non-array list leaves none, and a non-integer entry
 * becomes 0, keeping later positions.
 */
#include "games/math/d6/D6GameData.h"

namespace kibo {

void D6Customdata::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    Number.clear();
    if (const engine::Json* list = engine::findMember(json, "Number"); list && list->is_array())
        for (const engine::Json& n : *list)
            Number.push_back(n.is_number_integer() ? n.get<int>() : 0);
}

} // namespace kibo
