/*
 * Checks which neighbour lends a key, when nothing is borrowed, and how pattern digits become
 * indices. The record builder puts the record number into each key, so a result shows by its text
 * which record it came from. Levels in the tables count from 1 while those record numbers count
 * from 0.
 */
#include "framework/games/KeyBorrowing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kibo {
namespace {

// `n` records; record i has two keys "r<i>a", "r<i>b" unless listed in `full` (three keys) or `empty`.
std::vector<std::vector<std::string>> records(int n, std::vector<int> full = {},
                                              std::vector<int> empty = {}) {
    std::vector<std::vector<std::string>> set;
    for (int i = 0; i < n; ++i) {
        const std::string r = "r" + std::to_string(i);
        std::vector<std::string> keys{r + "a", r + "b"};
        if (std::find(full.begin(), full.end(), i) != full.end()) keys.push_back(r + "c");
        // Clearing comes last, so a record listed in both `full` and `empty` ends up empty.
        if (std::find(empty.begin(), empty.end(), i) != empty.end()) keys.clear();
        set.push_back(keys);
    }
    return set;
}

TEST(KeyBorrowing, ABorrowedKeyComesFromTheNextOrThePreviousRecordByTheBoundary) {
    struct Case {
        const char* what;
        int records;
        int level;
        BorrowBoundary boundary;
        std::optional<std::string> borrowed; // none: the level lacks content
    };
    using B = BorrowBoundary;
    // Ten records halve to 5, so level 5 is the one where the boundaries disagree: 5 < 5 fails and
    // lends from record 3, while 5 <= 5 holds and lends from record 5. Three records halve to 1,
    // which moves the same disagreement to level 1, where there is no previous record.
    const Case cases[] = {
        {"10 records, level 4, below half", 10, 4, B::BelowHalf, "r4a"},
        {"10 records, level 4, up to half", 10, 4, B::UpToHalf, "r4a"},
        {"10 records, level 5, below half: the previous", 10, 5, B::BelowHalf, "r3a"},
        {"10 records, level 5, up to half: the next", 10, 5, B::UpToHalf, "r5a"},
        {"10 records, level 6, below half", 10, 6, B::BelowHalf, "r4a"},
        {"10 records, level 6, up to half", 10, 6, B::UpToHalf, "r4a"},
        {"10 records, the last level", 10, 10, B::BelowHalf, "r8a"},
        {"three records, level 1, below half: no previous", 3, 1, B::BelowHalf, std::nullopt},
        {"three records, level 1, up to half: the next", 3, 1, B::UpToHalf, "r1a"},
        {"four records, level 1, below half", 4, 1, B::BelowHalf, "r1a"},
        {"one record, below half", 1, 1, B::BelowHalf, std::nullopt},
        {"one record, up to half", 1, 1, B::UpToHalf, std::nullopt},
        {"beyond the set", 3, 4, B::UpToHalf, std::nullopt},
        {"level 0", 3, 0, B::UpToHalf, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto set = records(c.records);
        // The lambda spells out a reference return. Without it the vector would be returned by
        // value, and the reference that keysOf promises would refer to a temporary.
        const auto keys = keysWithBorrowing(
            c.level, c.records, [&](int i) -> const auto& { return set[static_cast<size_t>(i)]; },
            c.boundary);
        // Both sides must agree on having a value before either is dereferenced below; the cases
        // without content end at the next line.
        ASSERT_EQ(keys.has_value(), c.borrowed.has_value());
        if (!keys) continue;
        const std::string own = "r" + std::to_string(c.level - 1);
        EXPECT_EQ(*keys, (std::vector<std::string>{own + "a", own + "b", *c.borrowed}));
    }
}

TEST(KeyBorrowing, ARecordOfThreeKeysBorrowsNothingAndAnEmptyLenderLacksContent) {
    // Record 4 belongs to level 5 and holds three keys, above the limit of two, so its list comes
    // back unchanged.
    const auto full = records(10, {4});
    EXPECT_EQ(keysWithBorrowing(
                  5, 10, [&](int i) -> const auto& { return full[static_cast<size_t>(i)]; },
                  BorrowBoundary::BelowHalf),
              (std::vector<std::string>{"r4a", "r4b", "r4c"}));
    // Level 5 below half borrows from record 3, which holds no key.
    const auto emptyLender = records(10, {}, {3});
    EXPECT_EQ(keysWithBorrowing(
                  5, 10, [&](int i) -> const auto& { return emptyLender[static_cast<size_t>(i)]; },
                  BorrowBoundary::BelowHalf),
              std::nullopt);
}

TEST(KeyBorrowing, PatternDigitsIndexThePicturesFromOne) {
    struct Case {
        const char* digits;
        int pictures;
        std::optional<std::vector<int>> indices;
    };
    // In the first row each digit drops by one, and a repeated digit repeats its index. One bad
    // character voids the whole pattern: "102" gives nothing even though 1 and 2 are valid.
    const Case cases[] = {
        {"1213", 3, std::vector<int>{0, 1, 0, 2}},
        {"123", 2, std::nullopt}, // a digit past the pictures
        {"102", 3, std::nullopt}, // 0 names no picture
        {"1a2", 3, std::nullopt},
        {"", 3, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(patternIndices(c.digits, c.pictures), c.indices) << c.digits;
}

} // namespace
} // namespace kibo
