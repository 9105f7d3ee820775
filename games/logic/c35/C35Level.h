// Picture grid (C35): the level set and record.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One picture-grid level: the grid's rows as digits and the library keys they index.
struct C35CustomData : KiboCustomData {
    // 0: the level has no data yet.
    int level = 0;
    // One entry per grid row of three digits, each the 1-based index of its cell's picture in the key list.
    std::vector<std::string> rules;
    // Content-library keys.
    std::vector<std::string> Items;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The picture-grid level set: one record per level in "data".
class C35Level : public LevelSet<C35CustomData> {
public:
    using C35CustomData = kibo::C35CustomData;
};

} // namespace kibo
