/*
 * Finds a library record by scanning the list in order, passing over null entries and comparing
 * lower-cased keys.
 */
#include "framework/core/KiboLibraryItem.h"

#include "engine/text/Text.h"

namespace kibo {

LibraryItemPtr KiboLibrary::GetLibItem(std::string_view key) const {
    std::string k = engine::toLower(key);
    for (auto& item : items)
        if (item && engine::toLower(item->keyName) == k) return item;
    return nullptr;
}

} // namespace kibo
