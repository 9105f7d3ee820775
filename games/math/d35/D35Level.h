// Apples into the basket (D35): the level set and record.
#pragma once

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One level: N, the apples to put into the basket.
struct D35CustomData : KiboCustomData {
    int number = 0;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The level set: one record per level in "data".
class D35Level : public LevelSet<D35CustomData> {
public:
    using D35CustomData = kibo::D35CustomData;
};

} // namespace kibo
