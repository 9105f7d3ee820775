/*
 * Fills the level records of both games from JSON and holds the rule for counts that their
 * controllers check before marking cards.
 */
#include "games/memory/a1/A1Level.h"

namespace kibo {

bool isPlayableCardLevel(int amount, int amountCard) {
    // With amount 6, an amountCard of 1 to 6 passes, while 0 or 7 fails.
    return amount >= 1 && amountCard >= 1 && amountCard <= amount;
}

void A1CustomData::read(const engine::Json& j, const AssetResolver& assets) {
    KiboCustomData::read(j, assets);
    amount = engine::getInt(j, "amount");
    amountCard = engine::getInt(j, "amountCard");
    cardName = engine::getText(j, "cardName");
}

void A1ZCustomData::read(const engine::Json& j, const AssetResolver& assets) {
    KiboCustomData::read(j, assets);
    level = engine::getInt(j, "level");
    amount = engine::getInt(j, "amount");
    amountCard = engine::getInt(j, "amountCard");
    pic = assets.sprite(engine::getText(j, "pic"));
    sound = assets.clip(engine::getText(j, "sound"));
}

} // namespace kibo
