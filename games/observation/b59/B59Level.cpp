/*
 * Reads a level's picture key from JSON after the base record's fields.
 */
#include "games/observation/b59/B59Level.h"

namespace kibo {

void B59CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    imgNameKey = engine::getText(json, "imgNameKey");
}

} // namespace kibo
