/*
 * Fills a level record from JSON: the base class's fields first, then its number, grid rows and
 * library keys.
 */
#include "games/logic/c35/C35Level.h"

namespace kibo {

void C35CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    level = engine::getInt(json, "level");
    rules = engine::getTexts(json, "rules");
    Items = engine::getTexts(json, "Items");
}

} // namespace kibo
