/*
 * Reads the row digits and picture keys on top of the base record.
 */
#include "games/logic/c17/C17Level.h"

namespace kibo {

void C17CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    rules = engine::getText(json, "rules");
    items = engine::getTexts(json, "items");
}

} // namespace kibo
