/*
 * Fills one level record from its JSON, the base class's fields first and then its own.
 */
#include "games/logic/c34/C34Level.h"

namespace kibo {

void C34CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    level = engine::getInt(json, "level");
    rules = engine::getText(json, "rules");
    items = engine::getTexts(json, "items");
}

} // namespace kibo
