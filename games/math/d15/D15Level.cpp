/*
 * Reads a D15 record; without an object in "SpamPos" the dot template stays null, and the
 * controller then refuses the level.
 */
#include "games/math/d15/D15Level.h"

#include "framework/content/GameRegistry.h"

namespace kibo {

void D15CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    nameItem = engine::getText(json, "nameItem");
    SpamPos.reset();
    if (const engine::Json* dots = engine::findMember(json, "SpamPos"); dots && dots->is_object())
        SpamPos = gameRegistry().readObject(*dots, assets);
}

} // namespace kibo
