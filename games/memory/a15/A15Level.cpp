/*
 * Reads the base record's fields first, then the level's answer keys.
 */
#include "games/memory/a15/A15Level.h"

namespace kibo {

void A15CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    imgKeys = engine::getTexts(json, "imgKeys");
}

} // namespace kibo
