// Number path (D24): the level set and record.
#pragma once

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One number-path level: the target number N.
struct D24CustomData : KiboCustomData {
    // N, in decimal with one digit or more; a negative N cannot be played.
    int number = 0;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The number-path level set: one record per level in "data".
class D24Level : public LevelSet<D24CustomData> {
public:
    using D24CustomData = kibo::D24CustomData;
};

} // namespace kibo
