// The game library's authored content: its categories (with their games and lesson sets) and the texts of
// the terms they name, read from the shipped file "library/categories.json".
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/data/Json.h"
#include "framework/core/KiboGameData.h"

namespace kibo {

struct LibraryContent {
    // Every category in display order.
    std::vector<std::shared_ptr<KiboGameCategory>> categories;
    // A localization table ({"terms": {...}}) of the names the categories use.
    engine::Json terms = engine::Json::object();

    // The library below `contentDir` (the app's content: library/ with the file and its pictures, lessons/
    // with the lesson sets it names); an empty library when the file is missing or unreadable (logged).
    static LibraryContent load(const std::filesystem::path& contentDir);
    // Add the texts of `terms` to the interface's table, keeping texts it already has.
    void addTerms() const;
};

} // namespace kibo
