/*
 * Runs both item checks over small tables of lists and compares the index each reports. The first
 * check needs only present or null items, so one bare item is shared by its cases. The second
 * needs pictures with names, which the pictured helper makes.
 */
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
    // An empty list has nothing missing, and with gaps at 1 and 3 the lower index is reported.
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

namespace kibo {
namespace {

// A null name leaves the item present but without an image, which differs from a null item.
LibraryItemPtr pictured(const char* name) {
    auto item = std::make_shared<KiboLibraryItem>();
    if (name) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        item->image = sprite;
    }
    return item;
}

TEST(LibraryItems, FirstUnusablePictureIsMissingPicturelessOrNamedLikeAnEarlierOne) {
    struct Case {
        const char* what;
        std::vector<LibraryItemPtr> items;
        std::optional<int> unusable;
    };
    // For a repeated name the later item is reported: the second "cat" at index 2, not the first
    // at 0.
    const Case cases[] = {
        {"distinct pictures", {pictured("cat"), pictured("dog"), pictured("sun")}, std::nullopt},
        {"a missing item", {pictured("cat"), nullptr}, 1},
        {"an item without a picture", {pictured(nullptr), pictured("dog")}, 0},
        {"a picture named like an earlier one", {pictured("cat"), pictured("dog"), pictured("cat")}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstUnusablePicture(c.items), c.unusable) << c.what;
}

} // namespace
} // namespace kibo
