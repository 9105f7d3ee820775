/*
 * Checks the plan by rules that hold over many fixed seeds instead of by stored layouts, with
 * helpers that compare cells as sets and test for neighbours. One test takes sizes 4 to 24 through
 * the three planning steps in order and another pins the shapes of four-cell holes. The last two
 * cover a boxed-in top cell and sizes for which the search must drain.
 */
#include "games/observation/b70/B70HolePlan.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

#include <algorithm>
#include <set>

namespace kibo {
namespace {

constexpr int kSide = 6;

// Cells sharing a side are 1 apart by this sum; diagonal cells are 2 apart and a cell is 0 from
// itself.
bool adjacent(B70Cell a, B70Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

std::set<std::pair<int, int>> cellSet(const std::vector<B70Cell>& cells) {
    std::set<std::pair<int, int>> s;
    for (B70Cell c : cells)
        s.insert({c.x, c.y});
    return s;
}

// The cells moved so that the lowest column and row are 0: equal for pieces of one shape.
std::set<std::pair<int, int>> shapeOf(const std::vector<B70Cell>& cells) {
    // kSide is above every column and row on the board, so the first cell replaces it. Cells (2,3)
    // and (3,3) become (0,0) and (1,0); nothing is turned or mirrored.
    int minX = kSide, minY = kSide;
    for (B70Cell c : cells)
        minX = std::min(minX, c.x), minY = std::min(minY, c.y);
    std::set<std::pair<int, int>> s;
    for (B70Cell c : cells)
        s.insert({c.x - minX, c.y - minY});
    return s;
}

// Every cell of the stack touches a cell below it, and no cell repeats.
void expectStackConnected(const std::vector<B70Cell>& stack, const char* what) {
    EXPECT_EQ(cellSet(stack).size(), stack.size()) << what << ": a cell repeats";
    for (size_t i = 1; i < stack.size(); ++i) {
        bool touches = false;
        for (size_t j = 0; j < i && !touches; ++j)
            touches = adjacent(stack[i], stack[j]);
        EXPECT_TRUE(touches) << what << ": cell " << i << " touches nothing below it";
    }
}

TEST(B70HolePlan, EveryHoleOfTheAuthoredSizesIsOneConnectedGroupAndThePiecesFollowTheRules) {
    engine::testing::LogRecorder quiet;
    for (int genNum = 4; genNum <= 24; ++genNum) {
        for (uint64_t seed = 1; seed <= 100; ++seed) {
            SCOPED_TRACE("genNum " + std::to_string(genNum) + " seed " + std::to_string(seed));
            engine::Rng ran(seed);
            B70HolePlan plan(kSide, kSide);
            plan.genNum = genNum;
            ASSERT_TRUE(plan.growHole(ran));
            const std::vector<B70Cell> hole = plan.genPos;
            ASSERT_EQ(static_cast<int>(hole.size()), genNum);
            ASSERT_EQ(plan.wrongPos1, hole);
            // Hole marks have to be checked before walkSecondPiece, which may overwrite them.
            for (B70Cell c : hole) {
                ASSERT_TRUE(plan.onBoard(c));
                EXPECT_EQ(plan.mark(c), B70HolePlan::kHole);
            }
            expectStackConnected(hole, "hole");
            EXPECT_EQ(plan.anchorDepth(), genNum / 2);

            // First wrong piece: the hole without its last cell, plus at most one cell outside the hole.
            plan.moveLastCell();
            const auto& w1 = plan.wrongPos1;
            // The std::equal below reads genNum - 1 cells of w1, so a shorter piece must stop the
            // test here.
            ASSERT_GE(static_cast<int>(w1.size()), genNum - 1);
            ASSERT_LE(static_cast<int>(w1.size()), genNum);
            EXPECT_TRUE(std::equal(hole.begin(), hole.end() - 1, w1.begin()));
            EXPECT_NE(shapeOf(w1), shapeOf(hole)) << "the first wrong piece fits the hole too";
            if (static_cast<int>(w1.size()) == genNum) {
                EXPECT_TRUE(plan.onBoard(w1.back()));
                EXPECT_NE(plan.mark(w1.back()), B70HolePlan::kHole);
                EXPECT_TRUE(adjacent(w1.back(), w1[w1.size() - 2]));
            }

            // Second wrong piece: one cell more or fewer, walked as one connected chain.
            if (plan.walkSecondPiece(ran)) {
                EXPECT_TRUE(plan.genNum == genNum - 1 || plan.genNum == genNum + 1);
                // The extra cell is the stack's bottom: a hole of 10 gives a genNum of 9 or 11,
                // with 10 or 12 cells stacked.
                ASSERT_EQ(static_cast<int>(plan.wrongPos2.size()), plan.genNum + 1);
                expectStackConnected(plan.wrongPos2, "second piece");
            } else {
                EXPECT_TRUE(plan.wrongPos2.empty());
            }
        }
    }
}

TEST(B70HolePlan, FourCellsMakeATAwayFromTheCornersAndASquareInThem) {
    int corners = 0, others = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        engine::Rng ran(seed);
        B70HolePlan plan(kSide, kSide);
        plan.genNum = 4;
        ASSERT_TRUE(plan.growHole(ran));
        // Cells leave only from the top, so the start cell is still at the front.
        const B70Cell s = plan.genPos.front();
        const bool corner = (s.x == 0 || s.x == kSide - 1) && (s.y == 0 || s.y == kSide - 1);
        std::set<int> columns, rows;
        for (B70Cell c : plan.genPos) {
            columns.insert(c.x);
            rows.insert(c.y);
        }
        if (corner) {
            // From corner (0,0), with direction (1,0) ahead of (0,1), the start pushes (1,0) and
            // (0,1). The top (0,1) then pushes (1,1) first, as the order has not changed. Cells
            // above these four are dropped again, which leaves the square.
            ++corners;
            EXPECT_EQ(columns.size(), 2u) << "seed " << seed;
            EXPECT_EQ(rows.size(), 2u) << "seed " << seed;
        } else {
            ++others;
            // A T: the start cell and three of its neighbours.
            int around = 0;
            for (B70Cell c : plan.genPos)
                around += adjacent(c, s);
            // A start on an edge has three neighbours and stops at four cells at once; an inner
            // start pushes four and later loses the last.
            EXPECT_EQ(around, 3) << "seed " << seed;
        }
    }
    EXPECT_GT(corners, 0);
    EXPECT_GT(others, 0);
}

TEST(B70HolePlan, TheFirstWrongPieceLosesACellWhenItsNewTopHasNoRoomLeft) {
    // Hole stacked so that the cell under the top sits in a corner walled in by hole cells.
    B70HolePlan plan(kSide, kSide);
    plan.genPos = plan.wrongPos1 = {{1, 1}, {1, 0}, {0, 1}, {0, 0}, {2, 2}};
    // moveLastCell goes by the marks, not by genPos, so the hole is marked by hand.
    for (B70Cell c : plan.genPos)
        plan.setMark(c, B70HolePlan::kHole);
    plan.moveLastCell();
    EXPECT_EQ(plan.wrongPos1, (std::vector<B70Cell>{{1, 1}, {1, 0}, {0, 1}, {0, 0}}));
}

TEST(B70HolePlan, SizesTheBoardCannotHoldEndTheSearchEmpty) {
    engine::testing::LogRecorder logs;
    // 37 is one more than the board's 36 cells, and 0 is below the single starting cell. The stack
    // drains in both cases, and growHole returns before it can compare an empty stack with 0.
    for (int genNum : {0, 37}) {
        engine::Rng ran(7);
        B70HolePlan plan(kSide, kSide);
        plan.genNum = genNum;
        EXPECT_FALSE(plan.growHole(ran)) << genNum;
        EXPECT_TRUE(plan.genPos.empty());
    }
    EXPECT_EQ(logs.count("Not found Path!"), 2);
}

} // namespace
} // namespace kibo
