// Path maze's level set and record.
#pragma once

#include <string>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One path-maze level: how long the path must be.
struct C23CustomData : KiboCustomData {
    // "easy", "medium" or "hard"; any other value keeps the default length.
    std::string hardType;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The path-maze level set: one record per level in "data".
class C23Level : public LevelSet<C23CustomData> {
public:
    using C23CustomData = kibo::C23CustomData;
};

} // namespace kibo
