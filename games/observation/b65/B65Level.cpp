/*
 * Reads a level's character count from JSON after the base record's fields.
 */
#include "games/observation/b65/B65Level.h"

namespace kibo {

void B65CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    num_humans = engine::getInt(json, "num_humans");
}

} // namespace kibo
