#include "games/memory/a6/A6Level.h"

namespace kibo {
namespace {
// The texts of a list member, in order (anything but text reads as "").
std::vector<std::string> texts(const engine::Json& j, std::string_view member) {
    std::vector<std::string> out;
    if (const engine::Json* list = engine::findMember(j, member); list && list->is_array())
        for (const engine::Json& v : *list)
            out.push_back(engine::asText(&v).value_or(""));
    return out;
}
} // namespace

void A6CustomData::read(const engine::Json& j, const AssetResolver& assets) {
    KiboCustomData::read(j, assets);
    cardName = texts(j, "cardName");
}

void A6ZCustomData::read(const engine::Json& j, const AssetResolver& assets) {
    KiboCustomData::read(j, assets);
    level = engine::getInt(j, "level");
    cards.clear();
    for (const std::string& name : texts(j, "cards"))
        cards.push_back(assets.sprite(name));
    clips.clear();
    for (const std::string& name : texts(j, "clips"))
        clips.push_back(assets.clip(name));
}

} // namespace kibo
