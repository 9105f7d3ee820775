// Missing numbers (C37): the level set and record.
#pragma once

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One missing-numbers level: how many of the nine numbers are left out, and the first of them.
struct C37CustomData : KiboCustomData {
    // From 1 to 8.
    int numLoss = 0;
    int start = 0;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The missing-numbers level set: one record per level in "data".
class C37Level : public LevelSet<C37CustomData> {
public:
    using C37CustomData = kibo::C37CustomData;
};

} // namespace kibo
