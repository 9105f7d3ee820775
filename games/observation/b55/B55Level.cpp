/*
 * Reads a body-parts level: the figure's index and the two name lists.
 */
#include "games/observation/b55/B55Level.h"

namespace kibo {
namespace {
// A missing member or one that is not an array gives an empty list. An item without text becomes
// an empty string, so later items keep their positions.
std::vector<std::string> textList(const engine::Json& json, std::string_view member) {
    std::vector<std::string> out;
    if (const engine::Json* list = engine::findMember(json, member); list && list->is_array())
        for (const engine::Json& item : *list)
            out.push_back(engine::asText(&item).value_or(""));
    return out;
}
} // namespace

void B55CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    level = engine::getInt(json, "level");
    Part = engine::getInt(json, "Part");
    PartNames = textList(json, "PartNames");
    PartNameVis = textList(json, "PartNameVis");
}

} // namespace kibo
