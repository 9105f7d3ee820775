/*
 * Reads a make-the-number record: the base class's fields first, then its own three.
 */
#include "games/math/d43/D43Level.h"

namespace kibo {

void MakeNumberData::read(const engine::Json& j, const AssetResolver& assets) {
    KiboCustomData::read(j, assets);
    keyImg = engine::getText(j, "keyImg");
    coSan = engine::getInt(j, "coSan");
    max = engine::getInt(j, "max");
}

} // namespace kibo
