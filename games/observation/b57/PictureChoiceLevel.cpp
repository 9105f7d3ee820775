#include "games/observation/b57/PictureChoiceLevel.h"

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

void B57CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    NamePhoto = engine::getText(json, "NamePhoto");
    NameTrue = engine::getText(json, "NameTrue");
    NameFalse1 = engine::getText(json, "NameFalse1");
    NameFalse2 = engine::getText(json, "NameFalse2");
}

void B63CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    PhotoTrue = engine::getText(json, "PhotoTrue");
    PhotoFalse = texts(json, "PhotoFalse");
}

} // namespace kibo
