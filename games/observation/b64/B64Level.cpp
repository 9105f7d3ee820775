/*
 * Reads a level's SoLuong after the base class has read its part.
 */
#include "games/observation/b64/B64Level.h"

namespace kibo {

void B64CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    SoLuong = engine::getInt(json, "SoLuong");
}

} // namespace kibo
