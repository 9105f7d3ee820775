/*
 * Fills a D45 level record from JSON, the base class's part first.
 */
#include "games/math/d45/D45Level.h"

namespace kibo {

void D45CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    isNotSound = engine::getBool(json, "isNotSound");
    Question = engine::getText(json, "Question");
    Result = engine::getText(json, "Result");
    // Order matters: the controller takes the first entry as the right answer.
    Answers = engine::getTexts(json, "Answers");
}

} // namespace kibo
