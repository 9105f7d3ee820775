// Shape fit's level set and record.
#pragma once

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One shape-fit level: how many cells the hole takes.
struct B70CustomData : KiboCustomData {
    // Cells cut out of the board; authored from 4 to 24.
    int genNum = 0;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The shape-fit level set: one record per level in "data".
class B70Level : public LevelSet<B70CustomData> {
public:
    using B70CustomData = kibo::B70CustomData;
};

} // namespace kibo
