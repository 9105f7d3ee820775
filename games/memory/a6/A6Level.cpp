/*
 * Fills level records from JSON: A6 keeps plain keys for its controller to fetch later, while A6Z
 * resolves its pictures and clips at once.
 */
#include "games/memory/a6/A6Level.h"

namespace kibo {
void A6CustomData::read(const engine::Json& j, const AssetResolver& assets) {
    KiboCustomData::read(j, assets);
    cardName = engine::getTexts(j, "cardName");
}

void A6ZCustomData::read(const engine::Json& j, const AssetResolver& assets) {
    KiboCustomData::read(j, assets);
    level = engine::getInt(j, "level");
    // Emptied first, so reading again replaces the lists instead of adding to them.
    cards.clear();
    for (const std::string& name : engine::getTexts(j, "cards"))
        cards.push_back(assets.sprite(name));
    clips.clear();
    for (const std::string& name : engine::getTexts(j, "clips"))
        clips.push_back(assets.clip(name));
}

} // namespace kibo
