/*
 * Reads the level set's colour pairs along with its records, and turns a list of colours into
 * spoken names by matching them to those pairs in the language current at the time of the call.
 */
#include "games/observation/b44/B44Level.h"

#include "framework/core/LanguageScript.h"

namespace kibo {

void B44CustomColor::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    color = readColors(json, "color");
}

std::vector<ClipPtr> B44Level::GetListClips(const std::vector<engine::Color>& colors) const {
    return colorNameClips(colorPairs, colors, LanguageScript::current());
}

void B44Level::read(const engine::Json& json, const AssetResolver& assets) {
    LevelSet<B44CustomColor>::read(json, assets);
    colorPairs = readColorPairs(json, "colorPairs", assets);
}

} // namespace kibo
