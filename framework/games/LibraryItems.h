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
