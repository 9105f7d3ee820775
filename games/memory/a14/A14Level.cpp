/*
 * Reads a level's two lists of picture keys from JSON, after the base record's part.
 */
#include "games/memory/a14/A14Level.h"

namespace kibo {
void A14CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    answerNameKeys = engine::getTexts(json, "answerNameKeys");
    wrongAnswerNameKeys = engine::getTexts(json, "wrongAnswerNameKeys");
}

} // namespace kibo
