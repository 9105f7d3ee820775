/*
 * Turns one dot-board question from level JSON into a record, shared fields first.
 */
#include "games/math/d39/D39Level.h"

namespace kibo {
namespace {
// A missing or non-array member gives an empty list. A non-string entry becomes an empty string,
// so later entries keep their index.
std::vector<std::string> texts(const engine::Json& json, const char* member) {
    std::vector<std::string> out;
    if (const engine::Json* list = engine::findMember(json, member); list && list->is_array())
        for (const engine::Json& t : *list)
            out.push_back(t.is_string() ? t.get<std::string>() : std::string());
    return out;
}
} // namespace

void D39CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    keyImg = engine::getText(json, "keyImg");
    Questions = texts(json, "Questions");
    Answers = texts(json, "Answers");
    TrueAnswer = engine::getText(json, "TrueAnswer");
}

} // namespace kibo
