// Number sequence path (D25): the level set and record.
#pragma once

#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One sequence level: the four numbers of the chain, start tile first, end tile last.
struct D25CustomData : KiboCustomData {
    std::vector<int> nums;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The sequence level set: one record per level in "data".
class D25Level : public LevelSet<D25CustomData> {
public:
    using D20CustomData = kibo::D25CustomData;
};

} // namespace kibo
