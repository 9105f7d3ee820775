/*
 * Reads the two topping counts of an order; one that is missing or not stored as an integer
 * becomes 0.
 */
#include "games/math/d20/D20Level.h"

namespace kibo {

void D20CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    const auto count = [&](const char* member) {
        const engine::Json* n = engine::findMember(json, member);
        return n && n->is_number_integer() ? n->get<int>() : 0;
    };
    num1 = count("num1");
    num2 = count("num2");
}

} // namespace kibo
