/*
 * Reads a D4 level record: the base fields first, then the count.
 */
#include "games/math/d4/D4GameLevel.h"

namespace kibo {

void D4Customdata::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    const engine::Json* n = engine::findMember(json, "num");
    // A missing or non-integer "num" gives 0 instead of an error.
    num = n && n->is_number_integer() ? n->get<int>() : 0;
}

} // namespace kibo
