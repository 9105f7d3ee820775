// Number sequence path (D25): one tile of the grid.
#pragma once

#include <string>

#include "framework/games/TapItem.h"

namespace kibo {

class D25GameController;

// A tile: a sprite renderer (its chain background, none while not chosen), children "NumTxt" (the number)
// and "Des" (the start or end label), a collider for taps.
class D25Item : public engine::Cloneable<D25Item, TapItem> {
public:
    D25GameController* controller = nullptr;
    // This tile is the last of the chain.
    bool isIntopList = false;
    // Seconds of the tile's scale changes.
    float duration = 1;
    // "Start", "End" or empty.
    std::string type;

    // The number the tile shows ("NumTxt").
    std::string text() const;

protected:
    void onTap() override;
};

} // namespace kibo
