/*
 * Loads the colouring records and the set's colour names from JSON, and finds the name clips for a
 * list of colours.
 */
#include "games/memory/a10/A10Level.h"

#include "framework/core/LanguageScript.h"

namespace kibo {

void A10CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    colors = readColors(json, "colors");
}

std::vector<ClipPtr> A10Level::GetListClips(const std::vector<engine::Color>& colors) const {
    // The language is read on every call, not when the set loads.
    return colorNameClips(colorPairs, colors, LanguageScript::current());
}

void A10Level::read(const engine::Json& json, const AssetResolver& assets) {
    LevelSet<A10CustomData>::read(json, assets);
    colorPairs = readColorPairs(json, "colorPairs", assets);
}

} // namespace kibo
