/*
 * Fills a hidden-part record from its JSON: the base part first, then the key.
 */
#include "games/observation/b60/B60Level.h"

namespace kibo {

void B60I18CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    imgKey = engine::getText(json, "imgKey");
}

} // namespace kibo
