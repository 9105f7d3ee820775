/*
 * Reads a tracing level's numeral and stroke templates from JSON, building the templates through
 * the game registry's object reader, and tells whether they can be traced.
 */
#include "games/math/d23/D23Level.h"

#include <algorithm>

#include "framework/content/GameRegistry.h"
#include "framework/tracing/StrokeScripts.h"
#include "framework/tracing/TracingKinds.h"

namespace kibo {

void addD23Kinds(ObjectTreeReader& reader) {
    addTracingKinds(reader, {"D23TextScript", "D23WordScript", "D23DashlineGenarator", false});
}

void D23CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    Number = engine::getText(json, "Number");
    // Cleared before the list is checked, so reading a record again leaves no templates from the
    // last time.
    templates.clear();
    const engine::Json* list = engine::findMember(json, "templates");
    if (!list || !list->is_array()) return;
    GameRegistry& registry = gameRegistry();
    // A level can be read before the D23 template is built, so the kinds are added here if the
    // reader lacks them.
    if (!registry.objectTrees().knows("D23TextScript")) addD23Kinds(registry.objectTrees());
    for (const engine::Json& description : *list)
        templates.push_back(registry.readObject(description, assets));
}

bool D23CustomData::canBeTraced() const {
    // all_of is true for an empty list, hence the separate check. One null or strokeless template
    // refuses the whole level.
    return !templates.empty() &&
           std::all_of(templates.begin(), templates.end(), [](const auto& t) { return t && hasStrokes(*t); });
}

} // namespace kibo
