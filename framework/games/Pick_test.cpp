/*
 * Tests the random picks and the answer lock. The picks are checked with seeded generators: a twin
 * with the same seed shows exactly which draws were used up. The lock test walks through a wrong
 * answer's pulse that overlaps the win.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/games/AnswerLock.h"
#include "framework/games/Pick.h"

namespace kibo {
namespace {

TEST(Bag, GivesEveryItemOnceBeforeAnyRepeats) {
    engine::Rng rng(11);
    Bag<std::string> bag({"cat", "dog", "cow", "hen"});
    for (int round = 0; round < 3; ++round) {
        std::map<std::string, int> seen;
        // Four draws use up the four items, so each round starts on an empty bag and forces a
        // refill.
        for (int i = 0; i < 4; ++i)
            ++seen[bag.draw(rng)];
        EXPECT_EQ(seen.size(), 4u) << "round " << round;
        EXPECT_EQ(bag.left(), 0u);
    }
}

TEST(Bag, AnEmptyBagAndAnEmptyListGiveNothingWithoutADraw) {
    engine::Rng rng(5), twin(5);
    Bag<std::string> bag;
    EXPECT_EQ(bag.draw(rng), "");
    EXPECT_EQ(pickOne(std::vector<int>{}, rng), 0);
    // The generators agree only if neither empty pick consumed a number.
    EXPECT_EQ(rng.next(), twin.next());
}

TEST(PickOne, DrawsTheIndexTheGeneratorGives) {
    engine::Rng rng(21), twin(21);
    const std::vector<char> list{'a', 'b', 'c'};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(pickOne(list, rng), list[static_cast<size_t>(twin.index(3))]);
}

TEST(AnswerLock, TheWinIsTakenOnceAndKeepsTheLockClosed) {
    AnswerLock lock(false);
    EXPECT_FALSE(lock.isOpen());
    lock.open();
    EXPECT_TRUE(lock.isOpen());
    lock.close(); // a wrong answer's pulse
    EXPECT_TRUE(lock.takeWin());
    // Only the first call gets true, so a second right tap can be told from the win.
    EXPECT_FALSE(lock.takeWin());
    lock.reopen(); // the pulse's end
    EXPECT_FALSE(lock.isOpen());
    lock.open();
    EXPECT_FALSE(lock.isOpen()) << "taps after the win are ignored";
}

} // namespace
} // namespace kibo
