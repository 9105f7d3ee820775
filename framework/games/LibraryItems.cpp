#include "framework/games/LibraryItems.h"

namespace kibo {

std::optional<int> firstMissing(const std::vector<LibraryItemPtr>& items) {
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i]) return static_cast<int>(i);
    return std::nullopt;
}

} // namespace kibo
