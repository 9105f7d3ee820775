// The ten levels of a single-game library lesson, by order, level count and stored progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "shell/menu/LibraryLevels.h"

namespace kibo {
namespace {

using Levels = std::vector<int>;

// The expected start is the number of distinct stored levels within the set, plus one, not the
// level after the highest one stored. {3, 7} of twelve counts two, so the lesson starts at 3 and
// plays 7 again. {9, 2, 2, 0, -1} of four counts only the 2 and also starts at level 2.
TEST(LibraryLessonLevels, FixedOrderGoesOnFromThePlayedLevels) {
    struct Case {
        const char* what;
        int count;
        Levels progress;
        Levels expected;
    };
    const Case cases[] = {
        {"23 of 25 played",
         25,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
         {24, 25, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"four levels, none played", 4, {}, {1, 2, 3, 4, 1, 2, 3, 4, 1, 2}},
        {"two of twelve played", 12, {3, 7}, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"one level", 1, {}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        // A level set that shrank since the list was written: only its distinct levels within the set count.
        {"levels beyond the set and repeats", 4, {9, 2, 2, 0, -1}, {2, 3, 4, 1, 2, 3, 4, 1, 2, 3}},
        {"more entries than levels", 4, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 1, 2, 3, 4, 1, 2}},
        {"every level once, not yet emptied", 3, {3, 1, 2}, {1, 2, 3, 1, 2, 3, 1, 2, 3, 1}},
        {"no level", 0, {1, 2}, {}},
    };
    for (const Case& c : cases) {
        engine::Rng rng(1);
        EXPECT_EQ(libraryLessonLevels(c.progress, c.count, false, rng), c.expected) << c.what;
    }
}

// Checks rounds rather than exact lists: within a round no level repeats, and stored progress
// counts as the beginning of the first round.
TEST(LibraryLessonLevels, RandomOrderPlaysUnplayedLevelsBeforeAnyComesAgain) {
    struct Case {
        const char* what;
        int count;
        Levels progress;
        Levels played; // what the builder counts as played
    };
    // When the stored list already holds every level, the played set here is empty, because a new
    // round begins: {1, 2, 3, 3} of three and {1} of one both start over.
    const Case cases[] = {
        {"two of twelve played", 12, {3, 7}, {3, 7}},
        {"one of five played", 5, {2}, {2}},
        {"none of four played", 4, {}, {}},
        {"twenty-five, most played",
         25,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"levels beyond the set and repeats", 5, {7, 2, 2, 0}, {2}},
        {"more entries than levels", 3, {1, 2, 3, 3}, {}},
        {"one level", 1, {1}, {}},
    };
    for (const Case& c : cases) {
        // Gathers the first level drawn under each of the 200 seeds, for the check after the loop.
        std::set<int> firsts;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            engine::Rng rng(seed);
            const Levels levels = libraryLessonLevels(c.progress, c.count, true, rng);
            ASSERT_EQ(levels.size(), 10u) << c.what;
            firsts.insert(levels[0]);
            // Walk the lesson: each level is one not played since every level last came.
            Levels played = c.played;
            for (size_t i = 0; i < levels.size(); ++i) {
                const int level = levels[i];
                ASSERT_TRUE(level >= 1 && level <= c.count) << c.what << " entry " << i << ": " << level;
                ASSERT_EQ(std::count(played.begin(), played.end(), level), 0)
                    << c.what << " seed " << seed << " entry " << i << ": " << level << " again";
                played.push_back(level);
                // A full round empties the set, so the next entry may be any level, even the one
                // just played. With five levels and {2} played, that happens after entry 3. With
                // one level it happens after every entry, which lets level 1 fill all ten.
                if (static_cast<int>(played.size()) == c.count) played.clear();
            }
        }
        // Every unplayed level can come first.
        EXPECT_EQ(static_cast<int>(firsts.size()), c.count - static_cast<int>(c.played.size())) << c.what;
    }
}

TEST(LibraryLessonLevels, RandomOrderOfFiveWithOnePlayed) {
    engine::Rng rng(42);
    const Levels levels = libraryLessonLevels({2}, 5, true, rng);
    ASSERT_EQ(levels.size(), 10u);
    // Four unplayed levels finish the started round, and the next five entries are a whole round.
    // The tenth entry belongs to a third round and is left unchecked.
    EXPECT_EQ(std::set<int>(levels.begin(), levels.begin() + 4), (std::set<int>{1, 3, 4, 5}));
    EXPECT_EQ(std::set<int>(levels.begin() + 4, levels.begin() + 9), (std::set<int>{1, 2, 3, 4, 5}));
    engine::Rng none(42);
    // A set without levels gives an empty lesson, not ten entries.
    EXPECT_TRUE(libraryLessonLevels({}, 0, true, none).empty());
}

} // namespace
} // namespace kibo
