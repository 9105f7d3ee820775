/*
 * Checks the random orders by replaying the generator and by counting marks. The expected order is
 * built by hand from a second generator with the same seed, so the number and sequence of draws
 * matter as well as the sorting.
 */
#include "framework/games/RandomOrder.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kibo {
namespace {

TEST(RandomOrder, KeyOrderSortsStablyByKeysDrawnInListOrder) {
    std::vector<int> list(9);
    std::iota(list.begin(), list.end(), 0);
    engine::Rng replay(77);
    std::vector<std::pair<int, int>> expected;
    // Keys are drawn in list order; drawing them in another order would pair them with other
    // values.
    for (int v : list)
        expected.emplace_back(replay.index(9), v);
    std::stable_sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.first < b.first; });

    engine::Rng rng(77);
    randomKeyOrder(list, rng);
    ASSERT_EQ(list.size(), expected.size());
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i], expected[i].second) << "at " << i;
}

TEST(RandomOrder, DistinctMarksAlwaysFinishWithTheClampedCount) {
    struct Case {
        int count, marks, expected;
    };
    // 20 of 20 must keep redrawing until the last free position is hit; 9 of 5 is cut to 5, and -1
    // to 0.
    for (Case c : {Case{6, 2, 2}, Case{20, 20, 20}, Case{5, 9, 5}, Case{4, -1, 0}, Case{0, 3, 0}}) {
        engine::Rng rng(5);
        std::vector<int> marks = drawDistinctMarks(c.count, c.marks, rng);
        EXPECT_EQ(static_cast<int>(marks.size()), std::max(c.count, 0));
        EXPECT_EQ(std::accumulate(marks.begin(), marks.end(), 0), c.expected) << c.count << " " << c.marks;
        // With each entry 0 or 1, the sum above is truly the number of marks.
        for (int m : marks)
            EXPECT_TRUE(m == 0 || m == 1);
    }
}

} // namespace
} // namespace kibo
