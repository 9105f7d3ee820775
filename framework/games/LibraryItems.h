// What a game checks of the library items it fetched by key.
#pragma once

#include <optional>
#include <vector>

#include "framework/core/KiboLibraryItem.h"

namespace kibo {

// The 0-based index of the first missing item (the library lacked its key or the load failed), or nothing
// when every item is present.
std::optional<int> firstMissing(const std::vector<LibraryItemPtr>& items);

} // namespace kibo

namespace kibo {

// The 0-based index of the first item whose picture a game that tells answers by picture name cannot use:
// a missing item, an item without a picture, or a picture named like an earlier item's. Nothing when every
// picture is usable.
std::optional<int> firstUnusablePicture(const std::vector<LibraryItemPtr>& items);

} // namespace kibo
