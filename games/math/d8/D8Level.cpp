/*
 * Reads a level record from JSON and spaces its sum for display. Malformed colours and counter
 * entries fall back to defaults instead of failing; whether the level can be played is left to the
 * controller.
 */
#include "games/math/d8/D8Level.h"

#include <cctype>

namespace kibo {
namespace {
// A colour as four numbers from 0 to 1 (red, green, blue, alpha); white when absent or malformed.
engine::Color colourOf(const engine::Json& json, const char* member) {
    const engine::Json* c = engine::findMember(json, member);
    if (!c || !c->is_array() || c->size() != 4) return engine::Color::white();
    for (const auto& v : *c)
        if (!v.is_number()) return engine::Color::white();
    return engine::Color{(*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(),
                         (*c)[3].get<float>()};
}
} // namespace

void D8CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    pt = engine::getText(json, "pt");
    keyImg = engine::getText(json, "keyImg");
    correctIdx = engine::getInt(json, "correctIdx");
    // A second read replaces the entries instead of adding to them.
    Ans.clear();
    if (const engine::Json* list = engine::findMember(json, "Ans"); list && list->is_array())
        for (const auto& entry : *list) {
            // An entry that is no object still adds a default item, which keeps the later entries
            // at their own box's index.
            D8Item item;
            if (entry.is_object()) {
                item.num1 = engine::getInt(entry, "num1");
                item.color1 = colourOf(entry, "color1");
                item.pheptru = engine::getBool(entry, "pheptru");
                item.num2 = engine::getInt(entry, "num2");
                item.color2 = colourOf(entry, "color2");
            }
            Ans.push_back(item);
        }
}

std::string spacedSum(const std::string& pt) {
    std::string out;
    bool lastWasDigit = false;
    for (char ch : pt) {
        // The cast is needed because isdigit is undefined for negative char values.
        const bool digit = std::isdigit(static_cast<unsigned char>(ch)) != 0;
        // A space precedes each character except the first and a digit that follows a digit: in
        // "12+3" the 2 joins the 1, while "+" and "3" each get one.
        if (!out.empty() && !(digit && lastWasDigit)) out += ' ';
        out += ch;
        lastWasDigit = digit;
    }
    return out;
}

} // namespace kibo
