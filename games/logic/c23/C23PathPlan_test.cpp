/*
 * Checks the board plan on its own, with no scene, by searching seeded boards and reading the
 * marks, path stack and tile list they leave. A shared helper resets a plan, sets its limits,
 * places the blocks and searches, in that order, so one seed always names one board. Found paths
 * are checked for length, joins and repeats, and their tile lists are then rebuilt from the marks
 * and compared. Failed searches, whether exhausted or stopped at the budget, must leave only the
 * start on the stack.
 */
#include "games/logic/c23/C23PathPlan.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

namespace kibo {
namespace {

using Plan = C23PathPlan;

// Sums the row and column distances, so only a step up, down, left or right gives 1: a diagonal
// neighbour gives 2 and the cell itself 0.
bool adjacent(C23Cell a, C23Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}
// Stays in whole numbers, so the spacing rule compares exactly. Blocks that touch at a corner give
// 1 + 1 = 2 and are too close; two columns apart in one row gives 4 and passes.
int squared(C23Cell a, C23Cell b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}
// Rows and columns 1 to 5 of the 7 x 7 grid, where all four neighbours exist. The side tile test
// relies on this, since mark() does not check its indices.
bool inner(C23Cell c) {
    return c.x >= 1 && c.x <= 5 && c.y >= 1 && c.y <= 5;
}

// A board of `seed` searched for `hardType`, with a budget that keeps the boards without a path quick.
Plan searched(const char* hardType, uint64_t seed, int64_t budget = 100'000) {
    // The blocks and the search draw from this one generator, so repeating a board takes the same
    // seed and the same order of calls.
    engine::Rng ran(seed);
    Plan plan;
    plan.reset();
    // Both limits have to be in place before search() runs; its result is dropped here because
    // callers read plan.found.
    plan.minPath = Plan::minPathFor(hardType);
    plan.stepBudget = budget;
    plan.placeBlocks(ran);
    plan.search(ran);
    return plan;
}

TEST(C23PathPlan, PathsOfEveryHardTypeJoinTheStartToTheGoalWithAtLeastTheirLength) {
    // The last two entries pin the fallback: an empty type and the wrongly cased "Hard" both get
    // the default 30, not the 35 of "hard".
    const std::map<std::string, int> lengths{
        {"easy", 20}, {"medium", 25}, {"hard", 35}, {"", 30}, {"Hard", 30}};
    for (const auto& [hardType, least] : lengths) {
        int foundCount = 0;
        for (uint64_t seed = 1; seed <= 24; ++seed) {
            SCOPED_TRACE("\"" + hardType + "\" seed " + std::to_string(seed));
            const Plan plan = searched(hardType.c_str(), seed);
            EXPECT_EQ(plan.minPath, least);
            // The blocks: three, never on the start, the goal or the corner, each spaced from the one before.
            ASSERT_EQ(plan.blocks.size(), 3u);
            for (size_t i = 0; i < plan.blocks.size(); ++i) {
                const C23Cell b = plan.blocks[i];
                EXPECT_NE(b, Plan::kStartCell);
                EXPECT_NE(b, Plan::kGoalCell);
                EXPECT_NE(b, Plan::kCorner);
                EXPECT_EQ(plan.mark(b), Plan::kBlocked);
                // Only consecutive blocks are compared, so the third may lie right beside the
                // first.
                if (i > 0) {
                    EXPECT_GT(squared(b, plan.blocks[i - 1]), 2);
                }
            }
            // No path is a legal outcome for a seed. The stack must then hold the start alone,
            // every cell pushed by the search having been popped again.
            if (!plan.found) {
                EXPECT_EQ(plan.correctWay, std::vector<C23Cell>{Plan::kStartCell})
                    << "an empty search unwinds";
                continue;
            }
            ++foundCount;
            const auto& way = plan.correctWay;
            // The start is on the stack but does not count towards the length, so an "easy" path
            // of 20 cells has 21 entries.
            ASSERT_GE(static_cast<int>(way.size()) - 1, least);
            EXPECT_EQ(plan.currentPath, static_cast<int>(way.size()) - 1);
            EXPECT_EQ(way.front(), Plan::kStartCell);
            // The goal (1,0) has three neighbours on the grid; the corner (0,0) is blocked, which
            // leaves these two as the only possible ends.
            EXPECT_TRUE(way.back() == (C23Cell{2, 0}) || way.back() == (C23Cell{1, 1}));
            std::set<std::pair<int, int>> seen;
            for (size_t i = 0; i < way.size(); ++i) {
                EXPECT_TRUE(Plan::onGrid(way[i]));
                EXPECT_TRUE(seen.insert({way[i].x, way[i].y}).second) << "a cell twice";
                // Entry 0 is the start, which has no predecessor and carries its own mark instead
                // of the path mark.
                if (i > 0) {
                    EXPECT_TRUE(adjacent(way[i - 1], way[i]));
                    EXPECT_EQ(plan.mark(way[i]), Plan::kOnPath);
                }
            }
        }
        // At most three of the 24 seeds may lack a path; otherwise the skip above could hide a
        // search that rarely succeeds.
        EXPECT_GT(foundCount, 20) << hardType;
    }
}

TEST(C23PathPlan, TilesCoverThePathFromTheGoalSideWithFoodEveryEighthAndOneSideTileAtMostPerCell) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        const Plan plan = searched("easy", seed);
        if (!plan.found) continue;
        const std::vector<C23Tile> tiles = plan.layingOrder();
        std::vector<C23Cell> onPath;
        // The first tile has no tile before it, so its direction is measured from the goal cell:
        // (1,1) must be a Right tile and (2,0) a Down tile.
        C23Cell previous = Plan::kGoalCell;
        C23Cell lastPathCell = Plan::kGoalCell;
        for (size_t i = 0; i < tiles.size(); ++i) {
            const C23Tile& t = tiles[i];
            // Side tiles count in this rhythm too, because the index runs over the whole laying
            // order and not over the path cells alone.
            EXPECT_EQ(t.food, i % 8 == 0) << "tile " << i + 1;
            EXPECT_NE(t.cell, Plan::kGoalCell);
            // The template says where the tile lies relative to the cell laid before it (a side tile: its
            // path cell).
            const C23Cell from = t.side ? lastPathCell : previous;
            ASSERT_TRUE(adjacent(t.cell, from)) << "tile " << i + 1;
            // Exactly one coordinate differs after the adjacency check, so the order of these
            // comparisons does not matter. Rows grow downwards, hence a larger x means Down.
            const C23TileKind kind = t.cell.y < from.y   ? C23TileKind::Left
                                     : t.cell.y > from.y ? C23TileKind::Right
                                     : t.cell.x > from.x ? C23TileKind::Down
                                                         : C23TileKind::Up;
            EXPECT_EQ(t.kind, kind) << "tile " << i + 1;
            if (t.side) {
                EXPECT_TRUE(inner(lastPathCell)) << "a side tile beside a border cell";
                EXPECT_NE(lastPathCell, Plan::kStartCell);
                EXPECT_EQ(plan.mark(t.cell), Plan::kAbandoned);
                // Stops the test before tiles[i - 1] could wrap below index 0.
                ASSERT_GT(i, 0u);
                EXPECT_FALSE(tiles[i - 1].side) << "two side tiles for one path cell";
            } else {
                onPath.push_back(t.cell);
                previous = lastPathCell = t.cell;
            }
        }
        // One tile per path cell, start included, in the path's order from the goal side.
        EXPECT_EQ(onPath, std::vector<C23Cell>(plan.correctWay.rbegin(), plan.correctWay.rend()));
        // A path cell inside the border with an abandoned neighbour gets its side tile on the first one of
        // right, left, down, up.
        for (size_t i = 0; i < tiles.size(); ++i) {
            if (tiles[i].side) continue;
            const C23Cell c = tiles[i].cell;
            std::optional<C23Cell> first;
            if (inner(c) && c != Plan::kStartCell)
                for (C23Cell step : {C23Cell{0, 1}, C23Cell{0, -1}, C23Cell{1, 0}, C23Cell{-1, 0}})
                    if (!first && plan.mark(c + step) == Plan::kAbandoned) first = c + step;
            // A side tile comes directly after its path cell, so looking one entry ahead is
            // enough; the size check covers the last tile.
            const bool hasSide = i + 1 < tiles.size() && tiles[i + 1].side;
            // Must stop on a mismatch, because the comparison below dereferences `first`.
            ASSERT_EQ(hasSide, first.has_value()) << "path cell " << c.x << "," << c.y;
            if (hasSide) {
                EXPECT_EQ(tiles[i + 1].cell, *first);
            }
        }
    }
}

// Walls are set by hand instead of drawn, to force both kinds of failure. With the goal closed the
// search still has the board to wander and runs out of budget; with the start closed it cannot
// enter a single cell and ends at once.
TEST(C23PathPlan, ClosedGoalOrStartEndsWithoutAPathTheGoalOnlyAtTheBudget) {
    struct Case {
        const char* what;
        C23Cell blocks[2];
        bool atBudget;
    };
    const Case cases[] = {
        {"both open neighbours of the goal blocked", {{2, 0}, {1, 1}}, true},
        {"both neighbours of the start blocked", {{5, 6}, {6, 5}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Rng ran(5);
        Plan plan;
        plan.reset();
        plan.minPath = Plan::minPathFor("easy");
        for (C23Cell b : c.blocks)
            plan.setMark(b, Plan::kBlocked);
        EXPECT_FALSE(plan.search(ran));
        EXPECT_EQ(plan.budgetReached, c.atBudget);
        // The count includes the entry that broke the limit, so a budget of 1,000,000 ends at
        // 1,000,001.
        EXPECT_EQ(plan.searchSteps, c.atBudget ? Plan::kSearchStepBudget + 1 : 0);
        EXPECT_EQ(plan.correctWay, std::vector<C23Cell>{Plan::kStartCell});
        EXPECT_EQ(plan.currentPath, 0);
        EXPECT_TRUE(plan.layingOrder().empty());
    }
}

// Runs a board to its path, then repeats it with half the steps that took, which must report
// failure and unwind the stack.
TEST(C23PathPlan, ASearchStoppedAtItsBudgetCountsAsNoPathThoughOneExists) {
    // The same board searched with the full budget and with one too small for it.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Plan full = searched("hard", seed, Plan::kSearchStepBudget);
        // At least 100 steps are required so that halving leaves a real search to interrupt: a
        // board solved in 400 steps is cut at 200.
        if (!full.found || full.searchSteps < 100) continue;
        engine::Rng ran(seed);
        Plan cut;
        cut.reset();
        cut.minPath = Plan::minPathFor("hard");
        cut.stepBudget = full.searchSteps / 2;
        // Drawn from a fresh generator with the same seed, before the search as in the helper, so
        // the blocks and the step order match the full run.
        cut.placeBlocks(ran);
        EXPECT_FALSE(cut.search(ran));
        EXPECT_TRUE(cut.budgetReached);
        EXPECT_EQ(cut.correctWay, std::vector<C23Cell>{Plan::kStartCell});
        return;
    }
    // Reached only if no seed qualified, so the test cannot pass without having compared anything.
    FAIL() << "no hard board took a hundred steps";
}

} // namespace
} // namespace kibo
