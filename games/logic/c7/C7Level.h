// The sorting game's level set and record.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"

namespace kibo {

// A C7 level: the content-library keys of the three objects "1", "2" and "3", in turn.
struct C7CustomData : KiboCustomData {
    // 0: the level has no data yet.
    int level = 0;
    std::vector<std::string> Items;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

class C7Level : public LevelSet<C7CustomData> {
public:
    using C7CustomData = kibo::C7CustomData;
};

} // namespace kibo
