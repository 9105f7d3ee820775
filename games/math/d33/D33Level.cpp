/*
 * Reads the two hole shapes as written; the controller trims and lowercases them later.
 */
#include "games/math/d33/D33Level.h"

namespace kibo {

void D33CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    shape1 = engine::getText(json, "shape1");
    shape2 = engine::getText(json, "shape2");
}

} // namespace kibo
