/*
 * Fills the D5 and D11 level records from JSON and cuts a D5 text into tokens.
 */
#include "games/math/d5/D5Level.h"

namespace kibo {

void D5CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    Question = engine::getText(json, "Question");
}

std::vector<std::string> D5CustomData::tokens() const {
    std::vector<std::string> out;
    size_t from = 0;
    // The piece with no space after it ends the loop, so an empty text gives one empty token.
    for (;;) {
        const size_t space = Question.find(' ', from);
        out.push_back(Question.substr(from, space == std::string::npos ? std::string::npos : space - from));
        if (space == std::string::npos) return out;
        from = space + 1;
    }
}

void D11CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    Numbers.clear();
    // A non-integer entry becomes 0 but keeps its place in the list.
    if (const engine::Json* list = engine::findMember(json, "Numbers"); list && list->is_array())
        for (const engine::Json& n : *list)
            Numbers.push_back(n.is_number_integer() ? n.get<int>() : 0);
}

} // namespace kibo
