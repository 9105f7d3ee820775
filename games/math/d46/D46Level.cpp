/*
 * Fills a record from JSON, base fields first; the controller checks the list sizes later.
 */
#include "games/math/d46/D46Level.h"

namespace kibo {

void D46CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    nums = engine::getTexts(json, "nums");
    daus = engine::getTexts(json, "daus");
    answers = engine::getTexts(json, "answers");
}

} // namespace kibo
