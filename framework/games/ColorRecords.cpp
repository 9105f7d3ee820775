/*
 * Turns JSON arrays into colours, strictly: readColor accepts or rejects a whole entry, and
 * readValidColors keeps the accepted ones.
 */
#include "framework/games/ColorRecords.h"

namespace kibo {

std::optional<engine::Color> readColor(const engine::Json& json) {
    if (!json.is_array() || json.size() < 3 || json.size() > 4) return std::nullopt;
    // Alpha starts at 1 and is overwritten only by a fourth element. Channel values are taken as
    // they are, without clamping to 0 to 1.
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < json.size(); ++i) {
        const std::optional<float> v = engine::asFloat(&json[i]);
        if (!v) return std::nullopt;
        c[i] = *v;
    }
    return engine::Color{c[0], c[1], c[2], c[3]};
}

std::vector<engine::Color> readValidColors(const engine::Json& json, std::string_view member) {
    std::vector<engine::Color> out;
    if (const engine::Json* list = engine::findMember(json, member); list && list->is_array())
        for (const engine::Json& c : *list)
            if (std::optional<engine::Color> colour = readColor(c)) out.push_back(*colour);
    return out;
}

} // namespace kibo
