/*
 * Fills the level records of two games from JSON. Each read hands the JSON to the base record
 * first and then stores its own library keys as plain text, one of them a list.
 */
#include "games/observation/b57/PictureChoiceLevel.h"

namespace kibo {
void B57CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    NamePhoto = engine::getText(json, "NamePhoto");
    NameTrue = engine::getText(json, "NameTrue");
    NameFalse1 = engine::getText(json, "NameFalse1");
    NameFalse2 = engine::getText(json, "NameFalse2");
}

void B63CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    PhotoTrue = engine::getText(json, "PhotoTrue");
    PhotoFalse = engine::getTexts(json, "PhotoFalse");
}

} // namespace kibo
