/*
 * Fills a level record's shapes from JSON and counts the pairs they ask for, which the controller
 * doubles into figures.
 */
#include "games/math/d30/D30Level.h"

#include "framework/games/ColorRecords.h"

namespace kibo {

void D30CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    // Cleared first, so reading again replaces the shapes instead of adding to them.
    shapes.clear();
    if (const engine::Json* list = engine::findMember(json, "shapes"); list && list->is_array())
        for (const engine::Json& s : *list) {
            if (!s.is_object()) continue;
            shapes.push_back({engine::getText(s, "shapeName"), readValidColors(s, "colors")});
        }
}

int D30CustomData::pairs() const {
    int n = 0;
    for (const D30Shape& s : shapes)
        n += static_cast<int>(s.colors.size());
    return n;
}

} // namespace kibo
