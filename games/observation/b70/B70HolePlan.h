// The shape-fit board plan: the hole cut from the board and the cells of the three pieces.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Random.h"

namespace kibo {

// A board cell: column x, row y.
struct B70Cell {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(B70Cell, B70Cell) = default;
};

// The generation's grid marks, stacks and direction list. Stacks keep their top at the back.
class B70HolePlan {
public:
    // Marks of matrixClone.
    static constexpr int kFree = 0;
    static constexpr int kHole = -1;
    static constexpr int kDroppedFromHole = -2;
    static constexpr int kSecondWalk = -5;
    static constexpr int kDroppedFromWalk = -6;

    // An empty plan over a board of `columns` x `rows` cells, every mark free.
    B70HolePlan(int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // Whether a cell lies on the board.
    bool onBoard(B70Cell c) const { return c.x >= 0 && c.x < columns_ && c.y >= 0 && c.y < rows_; }
    // The mark of an on-board cell.
    int mark(B70Cell c) const { return matrixClone[index(c)]; }
    void setMark(B70Cell c, int m) { matrixClone[index(c)] = m; }

    // Put the direction list in a new random order (a random key per direction, stable sort by key).
    void reshuffle(engine::Rng& ran);
    // Grow the hole of `genNum` cells into genPos (mirrored in wrongPos1); false when the search ran empty.
    bool growHole(engine::Rng& ran);
    // The anchor's depth in a stack counted from the top (1 = top): half the hole's size, rounded down.
    int anchorDepth() const { return anchorDepth_; }
    // The anchor cell of a stack, or false when the depth is 0 or deeper than the stack.
    bool anchorOf(const std::vector<B70Cell>& stack, B70Cell& out) const;
    // Turn wrongPos1 (the hole's cells) into a piece of the same size with its last cell moved; it keeps one
    // cell fewer when the new top has no neighbour outside the hole.
    void moveLastCell();
    // Change genNum by one either way and walk wrongPos2 to genNum + 1 cells (the bottom one is not part of
    // the piece); false, with wrongPos2 empty, when the walk ran out of cells.
    bool walkSecondPiece(engine::Rng& ran);

    // Generation marks indexed by column, then row.
    std::vector<int> matrixClone;
    // Cell count of the hole; the second piece's size once walkSecondPiece has run.
    int genNum = 0;
    std::vector<B70Cell> genPos;
    std::vector<B70Cell> wrongPos1;
    std::vector<B70Cell> wrongPos2;
    // The four walking directions in their present order.
    std::vector<B70Cell> dirs{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

private:
    std::size_t index(B70Cell c) const { return static_cast<std::size_t>(c.x * rows_ + c.y); }
    bool canJoinHole(B70Cell c) const;
    bool pushHoleNeighbours(B70Cell base);
    B70Cell randomCell(engine::Rng& ran) const;

    int columns_;
    int rows_;
    int anchorDepth_ = 0;
};

} // namespace kibo
