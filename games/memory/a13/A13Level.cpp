/*
 * Reads a level's shared fields first, then its library keys.
 */
#include "games/memory/a13/A13Level.h"

namespace kibo {

void A13CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    nameKey = engine::getTexts(json, "nameKey");
}

} // namespace kibo
