/*
 * Fills the two kinds of level record from JSON: C32 keeps its library keys as plain text for a
 * later fetch, while C32Z has its names resolved to sprites and clips during the read.
 */
#include "games/logic/c32/C32Level.h"

namespace kibo {

void C32CustomData::read(const engine::Json& j, const AssetResolver& assets) {
    KiboCustomData::read(j, assets);
    level = engine::getInt(j, "level");
    Item1 = engine::getText(j, "Item1");
    Item2 = engine::getText(j, "Item2");
    Item3 = engine::getText(j, "Item3");
}

void C32ZCustomData::read(const engine::Json& j, const AssetResolver& assets) {
    KiboCustomData::read(j, assets);
    level = engine::getInt(j, "level");
    image1 = assets.sprite(engine::getText(j, "image1"));
    image2 = assets.sprite(engine::getText(j, "image2"));
    image3 = assets.sprite(engine::getText(j, "image3"));
    clip1 = assets.clip(engine::getText(j, "clip1"));
    clip2 = assets.clip(engine::getText(j, "clip2"));
    clip3 = assets.clip(engine::getText(j, "clip3"));
}

} // namespace kibo
