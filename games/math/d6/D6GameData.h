// Feed the characters (D6): the level set and record.
#pragma once

#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One level: the counts of characters 0, 1 and 2.
struct D6Customdata : KiboCustomData {
    std::vector<int> Number;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The level set: one record per level in "data".
class D6GameData : public LevelSet<D6Customdata> {
public:
    using D6Customdata = kibo::D6Customdata;
};

} // namespace kibo
