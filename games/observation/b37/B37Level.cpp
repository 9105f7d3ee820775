/*
 * Reads a level record and gives its target shape names. read keeps names and shape objects side
 * by side; nameOfSpape turns to the objects only when no names were given.
 */
#include "games/observation/b37/B37Level.h"

#include "engine/core/Log.h"
#include "framework/content/GameRegistry.h"

namespace kibo {

void B37CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    NameOfSpape = engine::getTexts(json, "NameOfSpape");
    // Cleared first, so reading into the same record again does not append.
    typeOfShape.clear();
    if (const engine::Json* list = engine::findMember(json, "typeOfShape"); list && list->is_array())
        for (const auto& description : *list)
            typeOfShape.push_back(description.is_object() ? gameRegistry().readObject(description, assets)
                                                          : nullptr);
}

const std::vector<std::string>& B37CustomData::nameOfSpape() {
    if (!NameOfSpape.empty()) return NameOfSpape;
    // Null entries are skipped, so a list of nulls leaves no names and SetupGame ends the level.
    for (const auto& shape : typeOfShape) {
        if (!shape) {
            engine::Log::error("No shapes found");
            continue;
        }
        engine::Log::info("Type of Shapes: " + shape->name());
        NameOfSpape.push_back(shape->name());
    }
    return NameOfSpape;
}

} // namespace kibo
