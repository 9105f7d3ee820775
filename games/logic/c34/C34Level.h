// Pattern gap (C34): the level set and record.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One pattern-gap level: the slots' pictures as digits and the library keys they index.
struct C34CustomData : KiboCustomData {
    // 0: the level has no data yet.
    int level = 0;
    // Character k: the 1-based index in the key list of slot k's picture.
    std::string rules;
    // Content-library keys.
    std::vector<std::string> items;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The pattern-gap level set: one record per level in "data".
class C34Level : public LevelSet<C34CustomData> {
public:
    using C34CustomData = kibo::C34CustomData;
};

} // namespace kibo
