// Pizza order (D20): the level set and record.
#pragma once

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One order: the counts of the first and the second topping.
struct D20CustomData : KiboCustomData {
    int num1 = 0;
    int num2 = 0;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The level set: one record per level in "data".
class D20Level : public LevelSet<D20CustomData> {
public:
    using D20CustomData = kibo::D20CustomData;
};

} // namespace kibo
