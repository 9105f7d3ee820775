/*
 * Reads a level record from JSON, base fields before the hole size.
 */
#include "games/observation/b70/B70Level.h"

namespace kibo {

void B70CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    genNum = engine::getInt(json, "genNum");
}

} // namespace kibo
