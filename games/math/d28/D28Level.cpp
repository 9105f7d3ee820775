/*
 * Reads a level record from JSON and derives the number multiplier and the picture scale from its
 * fields.
 */
#include "games/math/d28/D28Level.h"

namespace kibo {

void D28CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    nameKey = engine::getText(json, "nameKey");
    numRight = engine::getInt(json, "numRight");
    numWrongs.clear();
    // A non-integer entry becomes 0 instead of being dropped, so later entries keep their index; a
    // missing or non-array list leaves numWrongs empty.
    if (const engine::Json* list = engine::findMember(json, "numWrongs"); list && list->is_array())
        for (const auto& v : *list)
            numWrongs.push_back(v.is_number_integer() ? v.get<int>() : 0);
}

int d28Multiplier(const std::string& nameKey) {
    return nameKey == "pencil2" ? 10 : 1;
}

float d28Scale(int numRight) {
    if (numRight <= 5) return 0.4f;
    if (numRight <= 10) return 0.35f;
    if (numRight <= 15) return 0.3f;
    return 0.25f;
}

} // namespace kibo
