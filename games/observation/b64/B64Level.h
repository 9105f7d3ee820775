// Shoe pairs (B64): the level set and record.
#pragma once

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One level: how many shoe pairs stand on the shelf (1 to what the template holds).
struct B64CustomData : KiboCustomData {
    int SoLuong = 0;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

class B64Level : public LevelSet<B64CustomData> {
public:
    using B64CustomData = kibo::B64CustomData;
};

} // namespace kibo
