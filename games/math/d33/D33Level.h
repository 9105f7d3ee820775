// Shape sorter (D33): the level set and record.
#pragma once

#include <string>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One sorter level: the shapes of the two holes (compared in lower case, trimmed).
struct D33CustomData : KiboCustomData {
    std::string shape1;
    std::string shape2;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The sorter level set: one record per level in "data".
class D33Level : public LevelSet<D33CustomData> {
public:
    using D33CustomData = kibo::D33CustomData;
};

} // namespace kibo
