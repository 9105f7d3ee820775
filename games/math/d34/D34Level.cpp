/*
 * Fills the level set from JSON: the base class reads the shared part first, then the shape name
 * or the colours are added.
 */
#include "games/math/d34/D34Level.h"

#include "framework/games/ColorRecords.h"

namespace kibo {

void D34CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    name = engine::getText(json, "name");
}

void D34Level::read(const engine::Json& json, const AssetResolver& assets) {
    LevelSet<D34CustomData>::read(json, assets);
    colors = readValidColors(json, "colors");
}

} // namespace kibo
