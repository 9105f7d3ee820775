// A cell of a game's grid: (x, y) = (row, column).
#pragma once

namespace kibo {

struct GridCell {
    int x = 0;
    int y = 0;
    friend bool operator==(GridCell, GridCell) = default;
    friend GridCell operator+(GridCell a, GridCell b) { return {a.x + b.x, a.y + b.y}; }
    friend GridCell operator-(GridCell a, GridCell b) { return {a.x - b.x, a.y - b.y}; }
    // Whether the cell lies in a grid of `rows` by `columns`.
    bool inside(int rows, int columns) const { return x >= 0 && x < rows && y >= 0 && y < columns; }
};

} // namespace kibo
