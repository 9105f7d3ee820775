/*
 * Reads the base fields, then this record's two integers, without checking their range.
 */
#include "games/logic/c37/C37Level.h"

namespace kibo {

void C37CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    numLoss = engine::getInt(json, "numLoss");
    start = engine::getInt(json, "start");
}

} // namespace kibo
