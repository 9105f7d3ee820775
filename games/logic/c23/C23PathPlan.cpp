/*
 * Plans the maze on a grid of marks, without touching the scene. The order is reset, placeBlocks,
 * search, then layingOrder, with minPath set before the search. The search walks depth-first in
 * random directions, keeps its current route in correctWay and stops when a long enough route
 * meets the goal. Cells marked as abandoned by dead ends become side tiles, so layingOrder relies
 * on the marks the search leaves behind.
 */
#include "games/logic/c23/C23PathPlan.h"

#include <array>

#include "framework/games/RandomOrder.h"

namespace kibo {
namespace {
// The block drawn before the first: far enough that the first never fails the spacing test.
constexpr C23Cell kNoBlockYet{-9, -9};
// Two blocks placed one after the other lie at a squared distance above this.
constexpr int kBlockSpacing = 2;
// A tile's food is followed by this many tiles without food.
constexpr int kFoodEvery = 8;

int squaredDistance(C23Cell a, C23Cell b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

bool insideBorder(C23Cell c) {
    return c.x >= 1 && c.x <= C23PathPlan::kSize - 2 && c.y >= 1 && c.y <= C23PathPlan::kSize - 2;
}

// The column is compared first: cell (3, 4) after (3, 5) is Left, and (4, 5) after (3, 5) is Down.
C23TileKind kindOf(C23Cell cell, C23Cell previous) {
    if (cell.y < previous.y) return C23TileKind::Left;
    if (cell.y > previous.y) return C23TileKind::Right;
    return cell.x > previous.x ? C23TileKind::Down : C23TileKind::Up;
}
} // namespace

int C23PathPlan::minPathFor(std::string_view hardType) {
    if (hardType == "easy") return 20;
    if (hardType == "medium") return 25;
    if (hardType == "hard") return 35;
    return kDefaultMinPath;
}

void C23PathPlan::reset() {
    for (auto& row : matrix)
        row.fill(kFree);
    dir = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    // Marked before any block is drawn, so that placeBlocks finds these cells taken.
    setMark(kCorner, kBlocked);
    setMark(kGoalCell, kGoal);
    setMark(kStartCell, kStart);
    correctWay = {kStartCell};
    blocks.clear();
    currentPath = 0;
    found = false;
    searchSteps = 0;
    budgetReached = false;
}

void C23PathPlan::placeBlocks(engine::Rng& ran) {
    C23Cell before = kNoBlockYet;
    while (static_cast<int>(blocks.size()) < kBlockCount) {
        C23Cell c;
        c.x = ran.rangeIncl(0, kSize - 1);
        c.y = ran.rangeIncl(0, kSize - 1);
        // Compares with the previous block only. A diagonal neighbour has squared distance 2 and
        // is drawn again; two cells apart in a row gives 4 and passes.
        if (squaredDistance(c, before) <= kBlockSpacing || mark(c) != kFree) continue;
        setMark(c, kBlocked);
        blocks.push_back(c);
        before = c;
    }
}

bool C23PathPlan::search(engine::Rng& ran) {
    randomKeyOrder(dir, ran);
    genPath(ran, kStartCell);
    return found;
}

void C23PathPlan::genPath(engine::Rng& ran, C23Cell pos) {
    randomKeyOrder(dir, ran);
    // Copied because the deeper calls reshuffle dir while this loop is still running.
    const std::array<C23Cell, 4> steps{dir[0], dir[1], dir[2], dir[3]};
    if (found) return;
    for (C23Cell step : steps) {
        const C23Cell next = pos + step;
        if (!onGrid(next)) continue;
        const int m = mark(next);
        if (m == kGoal) {
            // currentPath leaves out the start, so a minimum of 20 means at least 21 cells in
            // correctWay. A route that meets the goal too early gives up this cell at once,
            // without trying its other steps.
            if (currentPath >= minPath && !found) found = true;
            return;
        }
        // Abandoned cells may be entered again, since another route through them can be longer;
        // the step budget bounds the repeats.
        if (m != kFree && m != kAbandoned) continue;
        if (++searchSteps > stepBudget) {
            budgetReached = true;
            return;
        }
        setMark(next, kOnPath);
        correctWay.push_back(next);
        ++currentPath;
        genPath(ran, next);
        // Returns before the rollback below, which keeps the finished route in correctWay.
        if (found) return;
        setMark(next, kAbandoned);
        correctWay.pop_back();
        --currentPath;
        if (budgetReached) return;
    }
}

std::vector<C23Tile> C23PathPlan::layingOrder() const {
    std::vector<C23Tile> tiles;
    if (!found) return tiles;
    std::vector<C23Cell> stack = correctWay;
    C23Cell previous = kGoalCell;
    int foodCounter = 0;
    bool sideTile = false;
    while (!stack.empty()) {
        const C23Cell top = stack.back();
        C23Tile tile{top, kindOf(top, previous), false, sideTile};
        // The counter also drops on the tile that sets it, so food lands on tiles 0, 8, 16 and so
        // on, side tiles included.
        if (foodCounter <= 0) {
            tile.food = true;
            foodCounter = kFoodEvery;
        }
        tiles.push_back(tile);
        stack.pop_back();
        if (sideTile) {
            sideTile = false;
        } else {
            // Not updated for a side tile, so the next path tile is still placed relative to the
            // path.
            previous = top;
            // Away from the border all four neighbours are on the grid, so their marks can be read
            // without onGrid.
            if (top != kStartCell && insideBorder(top)) {
                for (C23Cell step : {C23Cell{0, 1}, C23Cell{0, -1}, C23Cell{1, 0}, C23Cell{-1, 0}}) {
                    if (mark(top + step) != kAbandoned) continue;
                    stack.push_back(top + step);
                    sideTile = true;
                    break;
                }
            }
        }
        --foodCounter;
    }
    return tiles;
}

} // namespace kibo
