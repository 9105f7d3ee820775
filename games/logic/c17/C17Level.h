// Picture row (C17): the level set and record.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One picture-row level: the row as digits and the library keys they index.
struct C17CustomData : KiboCustomData {
    // One digit per row picture: the 1-based index of its picture in the key list.
    std::string rules;
    // Content-library keys; the first key's picture is the answer.
    std::vector<std::string> items;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The picture-row level set: one record per level in "data".
class C17Level : public LevelSet<C17CustomData> {
public:
    using C17CustomData = kibo::C17CustomData;
};

} // namespace kibo
