/*
 * Reads the right picture's library key and the wrong pictures' keys after the base fields.
 */
#include "games/observation/b69/B69Level.h"

namespace kibo {

void B69CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    correctImg = engine::getText(json, "correctImg");
    wrongImgs = engine::getTexts(json, "wrongImgs");
}

} // namespace kibo
