/*
 * Fills a bush record from its JSON: the base part first, then the right and wrong keys.
 */
#include "games/observation/b61/B61Level.h"

namespace kibo {

void B61CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    answerNameKey = engine::getText(json, "answerNameKey");
    wrongAnswer1 = engine::getText(json, "wrongAnswer1");
    wrongAnswer2 = engine::getText(json, "wrongAnswer2");
}

} // namespace kibo
