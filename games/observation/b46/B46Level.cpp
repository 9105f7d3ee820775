/*
 * Fills a level record from JSON, reading the balloon count after the base record's own fields.
 */
#include "games/observation/b46/B46Level.h"

namespace kibo {

void B46CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    numberofBalloon = engine::getInt(json, "numberofBalloon");
}

} // namespace kibo
