// Counter boxes (D8): the level set and record.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One answer box's counters: a first group, and a second group (struck through for a difference).
struct D8Item {
    int num1 = 0;
    engine::Color color1 = engine::Color::white();
    bool pheptru = false;
    int num2 = 0;
    engine::Color color2 = engine::Color::white();
};

// One level: the sum or difference shown, the counter picture, the boxes' counters and the right box.
struct D8CustomData : KiboCustomData {
    // The sum or difference, such as "3+2".
    std::string pt;
    // The name of the counter picture in the game's picture list.
    std::string keyImg;
    // One entry per box, in box order.
    std::vector<D8Item> Ans;
    // The 1-based number of the right box.
    int correctIdx = 0;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The level set: one record per level in "data".
class D8Level : public LevelSet<D8CustomData> {
public:
    using D8CustomData = kibo::D8CustomData;
};

// The text as shown: a space on each side of every sign, numbers kept whole ("12+3" shows "12 + 3").
std::string spacedSum(const std::string& pt);

} // namespace kibo
