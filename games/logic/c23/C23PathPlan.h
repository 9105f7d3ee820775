// The path maze's board plan: the blocks, the path searched from the start to the goal and the tiles laid
// along it, on a 7 x 7 grid.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

namespace kibo {

// A grid cell: x the row (0 at the top), y the column (0 at the left).
struct C23Cell {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(C23Cell, C23Cell) = default;
    friend constexpr C23Cell operator+(C23Cell a, C23Cell b) { return {a.x + b.x, a.y + b.y}; }
};

// Which tile template a tile takes: where it lies relative to the cell laid before it.
enum class C23TileKind { Up, Down, Left, Right };

// One tile to lay, in laying order.
struct C23Tile {
    C23Cell cell;
    C23TileKind kind = C23TileKind::Left;
    // Its "eat" shows the theme's food.
    bool food = false;
    // A dead-end tile beside a path cell (not on the path).
    bool side = false;
};

// The grid marks, the step list and the path stack of one play. The stack's top is its back.
class C23PathPlan {
public:
    static constexpr int kSize = 7;
    // Marks of `matrix`.
    static constexpr int kFree = 0;
    static constexpr int kBlocked = -1;
    static constexpr int kOnPath = 1;
    static constexpr int kStart = 2;
    static constexpr int kGoal = 3;
    static constexpr int kAbandoned = 4;
    static constexpr C23Cell kCorner{0, 0};
    static constexpr C23Cell kGoalCell{1, 0};
    static constexpr C23Cell kStartCell{6, 6};
    static constexpr int kBlockCount = 3;
    // The least number of path cells between start and goal for a level's hardType.
    static constexpr int kDefaultMinPath = 30;
    static int minPathFor(std::string_view hardType);
    // Cells the search may enter before it gives up (a search stopped there finds no path): about 0.2 s in an
    // optimised build, reached by a few "hard" boards in a thousand.
    static constexpr int64_t kSearchStepBudget = 1'000'000;

    static bool onGrid(C23Cell c) { return c.x >= 0 && c.x < kSize && c.y >= 0 && c.y < kSize; }
    int mark(C23Cell c) const { return matrix[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)]; }
    void setMark(C23Cell c, int m) { matrix[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)] = m; }

    // Every cell free, the four steps in their first order, the corner blocked, the goal and the start
    // marked and the start pushed onto the stack.
    void reset();
    // Three random blocks on free cells, each at a squared distance above 2 from the one placed before it.
    void placeBlocks(engine::Rng& ran);
    // Reorder the steps and search depth-first from the start for a path of at least minPath cells that
    // ends beside the goal; false when none was found within the step budget.
    bool search(engine::Rng& ran);
    // The tiles along the path found, from the cell beside the goal to the start, each path cell inside the
    // border followed by at most one side tile on an abandoned neighbour; food on tiles 1, 9, 17...
    std::vector<C23Tile> layingOrder() const;

    // Marks indexed by row, then column.
    std::array<std::array<int, kSize>, kSize> matrix{};
    // The four steps in their present order.
    std::vector<C23Cell> dir;
    // The path: the start at the bottom, the cell beside the goal on top once found.
    std::vector<C23Cell> correctWay;
    // The blocks in the order they were placed.
    std::vector<C23Cell> blocks;
    int minPath = kDefaultMinPath;
    // Cells pushed after the start so far.
    int currentPath = 0;
    bool found = false;
    // Cells entered by the search so far, the most it may enter, and whether it stopped there.
    int64_t searchSteps = 0;
    int64_t stepBudget = kSearchStepBudget;
    bool budgetReached = false;

private:
    void genPath(engine::Rng& ran, C23Cell pos);
};

} // namespace kibo
