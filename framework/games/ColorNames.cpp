/*
 * Reads colours and colour-name pairs from level JSON and finds the spoken clips for a list of
 * colours. Bad list entries become defaults instead of being dropped, so the read lists keep the
 * positions of the JSON.
 */
#include "framework/games/ColorNames.h"

#include <string>

#include "engine/render/Colors.h"
#include "framework/games/ColorRecords.h"

namespace kibo {

void ColorPair::read(const engine::Json& json, const AssetResolver& assets) {
    color = readColor(engine::findMember(json, "color"));
    clipEng = assets.clip(engine::getText(json, "clipEng"));
    clipVi = assets.clip(engine::getText(json, "clipVi"));
}

// The pointer form takes a findMember result directly, so a missing member and a malformed colour
// both end in the fallback; the parsing is left to readColor of ColorRecords.h.
engine::Color readColor(const engine::Json* value, engine::Color fallback) {
    return value ? readColor(*value).value_or(fallback) : fallback;
}

std::vector<engine::Color> readColors(const engine::Json& json, std::string_view member) {
    std::vector<engine::Color> colors;
    if (const engine::Json* list = engine::findMember(json, member); list && list->is_array())
        for (const engine::Json& entry : *list)
            colors.push_back(readColor(&entry));
    return colors;
}

std::vector<ColorPair> readColorPairs(const engine::Json& json, std::string_view member,
                                      const AssetResolver& assets) {
    std::vector<ColorPair> pairs;
    if (const engine::Json* list = engine::findMember(json, member); list && list->is_array())
        for (const engine::Json& entry : *list) {
            ColorPair pair;
            // An entry that is no object still adds a pair, white and without clips.
            if (entry.is_object()) pair.read(entry, assets);
            pairs.push_back(std::move(pair));
        }
    return pairs;
}

// The search goes on after a match, so a colour named by two pairs adds two clips and the result
// can be longer than `colors`; positions correspond only while no colour matches twice.
std::vector<ClipPtr> colorNameClips(const std::vector<ColorPair>& pairs,
                                    const std::vector<engine::Color>& colors, Lang lang) {
    const bool vietnamese = usesVietnameseContent(lang);
    std::vector<ClipPtr> clips;
    for (const engine::Color& color : colors) {
        // Comparing text absorbs small float differences: 0.1234 and 0.1231 both become 0.123 and
        // match, while 0.1224 becomes 0.122 and does not.
        const std::string text = engine::colorToText(color);
        bool found = false;
        for (const ColorPair& pair : pairs)
            if (engine::colorToText(pair.color) == text) {
                clips.push_back(vietnamese ? pair.clipVi : pair.clipEng);
                found = true;
            }
        if (!found) clips.push_back(nullptr);
    }
    return clips;
}

} // namespace kibo
