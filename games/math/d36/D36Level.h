// Compare groups (D36): the level set and record.
#pragma once

#include <string>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One comparison: the picture of both groups, their counts and the true sign of left against right.
struct D36CustomData : KiboCustomData {
    // Content-library key of the picture (used as it stands).
    std::string keyImg;
    int numLeft = 0;
    int numRight = 0;
    // "<", "=" or ">".
    std::string dau;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The compare level set: one record per level in "data".
class D36Level : public LevelSet<D36CustomData> {
public:
    using D36CustomData = kibo::D36CustomData;
};

} // namespace kibo
