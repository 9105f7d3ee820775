/*
 * Scans fetched items in order and stops at the first one that fails the game's check.
 */
#include "framework/games/LibraryItems.h"

#include <set>
#include <string>

namespace kibo {

std::optional<int> firstMissing(const std::vector<LibraryItemPtr>& items) {
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i]) return static_cast<int>(i);
    return std::nullopt;
}

} // namespace kibo

namespace kibo {

std::optional<int> firstUnusablePicture(const std::vector<LibraryItemPtr>& items) {
    std::set<std::string> names;
    // The tests run left to right, so a name is inserted only once item and image are known to
    // exist; a failed insert means a repeat, as in cat, dog, cat, which gives 2.
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i] || !items[i]->image || !names.insert(items[i]->image->name).second)
            return static_cast<int>(i);
    return std::nullopt;
}

} // namespace kibo
