/*
 * Loads the base record's fields, then the difficulty text behind minPathFor.
 */
#include "games/logic/c23/C23Level.h"

namespace kibo {

void C23CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    hardType = engine::getText(json, "hardType");
}

} // namespace kibo
