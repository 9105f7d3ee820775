/*
 * Reads N from the level's JSON after the base record's fields.
 */
#include "games/math/d24/D24Level.h"

namespace kibo {

void D24CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    number = engine::getInt(json, "number");
}

} // namespace kibo
