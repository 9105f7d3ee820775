#include "framework/games/LibraryItems.h"

#include <gtest/gtest.h>

namespace kibo {
namespace {

TEST(LibraryItems, FirstMissingItem) {
    auto item = std::make_shared<const KiboLibraryItem>();
    struct Case {
        std::vector<LibraryItemPtr> items;
        std::optional<int> missing;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{item, item}, std::nullopt},
        {{nullptr}, 0},
        {{item, nullptr, item, nullptr}, 1},
        {{item, item, nullptr}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstMissing(c.items), c.missing) << c.items.size();
}

} // namespace
} // namespace kibo
