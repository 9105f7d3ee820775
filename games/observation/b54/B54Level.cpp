/*
 * Reads the picture key of a level after the common record fields.
 */
#include "games/observation/b54/B54Level.h"

namespace kibo {

void B54CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    nameKey = engine::getText(json, "nameKey");
}

} // namespace kibo
