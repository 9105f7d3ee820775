/*
 * Fills a level record: base fields first, then the right key and the others.
 */
#include "games/observation/b40/B40Level.h"

namespace kibo {

void B40CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    correctImg = engine::getText(json, "correctImg");
    wrongImgs = engine::getTexts(json, "wrongImgs");
}

} // namespace kibo
