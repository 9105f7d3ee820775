/*
 * Reads a level's picture names into sprites, replacing earlier ones; names without a sprite are
 * skipped, shortening the list.
 */
#include "games/logic/c22/C22Level.h"

namespace kibo {

void C22CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    sprites.clear();
    for (const std::string& name : engine::getTexts(json, "sprites"))
        if (SpritePtr sprite = assets.sprite(name)) sprites.push_back(std::move(sprite));
}

} // namespace kibo
