// Where the card memory games deal their cards: rows filled left to right, top to bottom.
#pragma once

#include "engine/core/Math.h"

namespace kibo {

// The grid of one deal.
struct A1DealGrid {
    // Cards per row: 5, 4 or 3.
    int columns = 3;
    // How far left of the origin the first column stands.
    float leftOffset = 2.5f;

    // The grid for `amount` cards of which `dealtCards` lie in the container: 5 columns when `amount` is a
    // multiple of 5 (tested first), else 4 when `dealtCards` is a multiple of 4, else 3.
    static A1DealGrid forCards(int amount, int dealtCards);
    // World position of card `index` for a grid whose first row stands at `origin`.
    engine::Vec3 position(engine::Vec3 origin, int index) const;
};

} // namespace kibo
