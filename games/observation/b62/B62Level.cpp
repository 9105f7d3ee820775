/*
 * Fills one level record from its JSON, the base class's fields before its own.
 */
#include "games/observation/b62/B62Level.h"

namespace kibo {

void H62CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    pipes = engine::getText(json, "pipes");
    correctIdx = engine::getInt(json, "correctIdx");
}

} // namespace kibo
