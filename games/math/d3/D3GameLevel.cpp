/*
 * Reads the D3 and D3Z records, the base fields first, and turns each clip name into a clip
 * through the given resolver.
 */
#include "games/math/d3/D3GameLevel.h"

namespace kibo {

void D3CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    num = engine::getInt(json, "num");
    clip = assets.clip(engine::getText(json, "clip"));
}

void D3ZCustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    str = engine::getText(json, "str");
    clip = assets.clip(engine::getText(json, "clip"));
}

} // namespace kibo
