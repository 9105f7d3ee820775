// Big and small balloons' level set and record.
#pragma once

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One balloons level: how many big balloons there are, and as many small ones.
struct B46CustomData : KiboCustomData {
    int numberofBalloon = 0;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The balloons level set: one record per level in "data".
class B46Level : public LevelSet<B46CustomData> {
public:
    using B46CustomData = kibo::B46CustomData;
};

} // namespace kibo
