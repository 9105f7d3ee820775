/*
 * Fills one comparison record from its level JSON, after the base class has read its part; a count
 * that is missing or no integer becomes 0.
 */
#include "games/math/d36/D36Level.h"

namespace kibo {

void D36CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    keyImg = engine::getText(json, "keyImg");
    const auto count = [&](const char* member) {
        const engine::Json* n = engine::findMember(json, member);
        return n && n->is_number_integer() ? n->get<int>() : 0;
    };
    numLeft = count("numLeft");
    numRight = count("numRight");
    dau = engine::getText(json, "dau");
}

} // namespace kibo
