// Copy the line's level set and record.
#pragma once

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One copy-the-line level: the number of dots in the example line.
struct A9CustomData : KiboCustomData {
    int index = 0;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The copy-the-line level set: one record per level in "data".
class A9GameLevel : public LevelSet<A9CustomData> {
public:
    using A9CustomData = kibo::A9CustomData;
};

} // namespace kibo
