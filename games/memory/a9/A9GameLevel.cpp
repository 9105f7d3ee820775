/*
 * Reads a level record: the base fields, then the dot count.
 */
#include "games/memory/a9/A9GameLevel.h"

namespace kibo {

void A9CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    index = engine::getInt(json, "index");
}

} // namespace kibo
