/*
 * Reads a D40 record from JSON; whether its question and answers suffice is checked by
 * D40Controller.
 */
#include "games/math/d40/D40Level.h"

namespace kibo {

void D40CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    Question = engine::getText(json, "Question");
    Answers = engine::getTexts(json, "Answers");
}

} // namespace kibo
