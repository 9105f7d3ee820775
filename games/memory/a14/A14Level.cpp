#include "games/memory/a14/A14Level.h"

namespace kibo {
namespace {
// The texts of a list member, in order (anything but text reads as "").
std::vector<std::string> texts(const engine::Json& j, std::string_view member) {
    std::vector<std::string> out;
    if (const engine::Json* list = engine::findMember(j, member); list && list->is_array())
        for (const engine::Json& v : *list)
            out.push_back(engine::asText(&v).value_or(""));
    return out;
}
} // namespace

void A14CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    answerNameKeys = texts(json, "answerNameKeys");
    wrongAnswerNameKeys = texts(json, "wrongAnswerNameKeys");
}

} // namespace kibo
