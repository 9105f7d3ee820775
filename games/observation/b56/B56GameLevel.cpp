/*
 * Reads one colours record from JSON, tolerating absent or mistyped fields so that a partial
 * record still loads with default colours or an empty list.
 */
#include "games/observation/b56/B56GameLevel.h"

namespace kibo {

void B56CustomColor::read(const engine::Json& json) {
    nameVi = engine::getText(json, "nameVi");
    nameEng = engine::getText(json, "nameEng");
    color = {1, 1, 1, 1};
    if (const engine::Json* c = engine::findMember(json, "color"); c && c->is_array()) {
        float channels[4] = {1, 1, 1, 1};
        // Missing channels keep 1 and those past the fourth are ignored, so [1, 0, 0] becomes
        // opaque red; an entry without a float value becomes 0.
        for (size_t i = 0; i < c->size() && i < 4; ++i)
            channels[i] = engine::asFloat(&(*c)[i]).value_or(0);
        color = {channels[0], channels[1], channels[2], channels[3]};
    }
}

void B56CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    if (const engine::Json* c = engine::findMember(json, "trueColor"); c && c->is_object())
        trueColor.read(*c);
    trueClipVi = assets.clip(engine::getText(json, "trueClipVi"));
    trueClipEng = assets.clip(engine::getText(json, "trueClipEng"));
    falseColor.clear();
    if (const engine::Json* list = engine::findMember(json, "falseColor"); list && list->is_array())
        for (const engine::Json& item : *list) {
            // An item that is not an object still adds a default colour, so the list keeps its
            // JSON length.
            B56CustomColor colour;
            if (item.is_object()) colour.read(item);
            falseColor.push_back(std::move(colour));
        }
}

} // namespace kibo
