/*
 * Reads a level's apple count, turning a missing or non-integer "number" into 0, which the
 * controller refuses to play.
 */
#include "games/math/d35/D35Level.h"

namespace kibo {

void D35CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    const engine::Json* n = engine::findMember(json, "number");
    number = n && n->is_number_integer() ? n->get<int>() : 0;
}

} // namespace kibo
