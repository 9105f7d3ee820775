// Count into the bag (D18): the level set and record.
#pragma once

#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One level: the numbers shown on the two bags; one of them, drawn each time, is the count of fruits.
struct D18CustomData : KiboCustomData {
    std::vector<int> result;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The level set: one record per level in "data".
class D18Level : public LevelSet<D18CustomData> {
public:
    using D18CustomData = kibo::D18CustomData;
};

} // namespace kibo
