#include "games/memory/a1/A1DealGrid.h"

namespace kibo {
namespace {
// Distance between neighbouring cards, across and down.
constexpr float kCardSpacing = 2.5f;
// Left offsets of the 5-, 4- and 3-column grids: the 5 and 3 grids centre on the deck, the 4 grid runs
// from 4 left of it to 3.5 right of it.
constexpr float kFiveColumnOffset = 5.0f;
constexpr float kFourColumnOffset = 4.0f;
constexpr float kThreeColumnOffset = 2.5f;
} // namespace

A1DealGrid A1DealGrid::forCards(int amount, int dealtCards) {
    if (amount % 5 == 0) return {5, kFiveColumnOffset};
    if (dealtCards % 4 == 0) return {4, kFourColumnOffset};
    return {3, kThreeColumnOffset};
}

engine::Vec3 A1DealGrid::position(engine::Vec3 origin, int index) const {
    const int column = index % columns;
    const int row = index / columns;
    return {origin.x + kCardSpacing * static_cast<float>(column) - leftOffset,
            origin.y - kCardSpacing * static_cast<float>(row), origin.z};
}

} // namespace kibo
