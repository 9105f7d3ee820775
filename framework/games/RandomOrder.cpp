/*
 * Marks random positions by drawing until enough different ones are found.
 */
#include "framework/games/RandomOrder.h"

namespace kibo {

std::vector<int> drawDistinctMarks(int count, int marks, engine::Rng& rng) {
    count = std::max(count, 0);
    // A count of 0 forces marks to 0, so the loop never asks for an index from an empty range.
    marks = std::clamp(marks, 0, count);
    std::vector<int> out(static_cast<size_t>(count), 0);
    for (int placed = 0; placed < marks;) {
        int& slot = out[static_cast<size_t>(rng.index(count))];
        if (slot) continue;
        slot = 1;
        ++placed;
    }
    return out;
}

} // namespace kibo
