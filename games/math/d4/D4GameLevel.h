// Find the group (D4): the level set and record.
#pragma once

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One level: N, the count of the group to put into the basket; 0 marks a level without data yet.
struct D4Customdata : KiboCustomData {
    int num = 0;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The level set: one record per level in "data".
class D4GameLevel : public LevelSet<D4Customdata> {
public:
    using D4Customdata = kibo::D4Customdata;
};

} // namespace kibo
