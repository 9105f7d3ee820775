// Card order's level set and record.
#pragma once

#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One card-order level: the pictures in their right order (the first three are used).
struct C22CustomData : KiboCustomData {
    std::vector<SpritePtr> sprites;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The card-order level set: one record per level in "data".
class C22Level : public LevelSet<C22CustomData> {
public:
    using C22CustomData = kibo::C22CustomData;
};

} // namespace kibo
