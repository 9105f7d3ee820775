#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(SwapShuffle, SwapsFromTheLastPlaceDownWithDrawsOverTheWholeRange) {
    // Rng(7) draws index(5) as 4, 4, 3, 4 (checked below). For i = 4, 3, 2, 1:
    // swap(4, 4) 0 1 2 3 4; swap(3, 4) 0 1 2 4 3; swap(2, 3) 0 1 4 2 3; swap(1, 4) 0 3 4 2 1.
    Rng draws(7);
    EXPECT_EQ((std::vector<int>{draws.index(5), draws.index(5), draws.index(5), draws.index(5)}),
              (std::vector<int>{4, 4, 3, 4}));

    Rng rng(7);
    std::vector<int> v{0, 1, 2, 3, 4};
    swapShuffle(v, rng);
    EXPECT_EQ(v, (std::vector<int>{0, 3, 4, 2, 1}));
    // Four draws, no more: the next draw of both generators is the fifth.
    EXPECT_EQ(rng.next(), draws.next());
}

TEST(SwapShuffle, ShortListsAreLeftAloneWithoutADraw) {
    for (std::vector<int> v : {std::vector<int>{}, std::vector<int>{9}}) {
        Rng rng(3), twin(3);
        const std::vector<int> before = v;
        swapShuffle(v, rng);
        EXPECT_EQ(v, before);
        EXPECT_EQ(rng.next(), twin.next());
    }
}

} // namespace
} // namespace engine
