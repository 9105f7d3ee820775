// Colours named by spoken clips: the colour-name list some level sets carry, and the clip lookup by colour.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"
#include "framework/core/Lang.h"

namespace kibo {

// A colour and its spoken name in each content language.
struct ColorPair {
    engine::Color color = engine::Color::white();
    ClipPtr clipEng;
    ClipPtr clipVi;
    // Reads {"color": [r, g, b(, a)], "clipEng": name, "clipVi": name}.
    void read(const engine::Json& json, const AssetResolver& assets);
};

// A colour written as [r, g, b] or [r, g, b, a] (channels 0 to 1, alpha 1 when left out); `fallback` for
// anything else.
engine::Color readColor(const engine::Json* value, engine::Color fallback = engine::Color::white());
// The colours of a list member (entries that are no colour read as white).
std::vector<engine::Color> readColors(const engine::Json& json, std::string_view member);
// The colour pairs of a list member.
std::vector<ColorPair> readColorPairs(const engine::Json& json, std::string_view member,
                                      const AssetResolver& assets);

// For each colour in order, the name clip (Vietnamese for VI, English for every other language) of every
// pair whose colour has the same text form, three decimals per channel; an empty clip when none matches.
std::vector<ClipPtr> colorNameClips(const std::vector<ColorPair>& pairs,
                                    const std::vector<engine::Color>& colors, Lang lang);

} // namespace kibo
