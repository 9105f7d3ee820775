/*
 * Fills a sorting level's record from JSON: its number and its object keys.
 */
#include "games/logic/c7/C7Level.h"

namespace kibo {

void C7CustomData::read(const engine::Json& j, const AssetResolver& assets) {
    KiboCustomData::read(j, assets);
    level = engine::getInt(j, "level");
    Items = engine::getTexts(j, "Items");
}

} // namespace kibo
