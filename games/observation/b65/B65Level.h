// Dress them (B65): the level set and record.
#pragma once

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One level: how many characters to dress (the template needs a case "Case<n>" for it).
struct B65CustomData : KiboCustomData {
    int num_humans = 0;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

class B65Level : public LevelSet<B65CustomData> {
public:
    using B65CustomData = kibo::B65CustomData;
};

} // namespace kibo
