// Fill the blank with a fruit (D40): the level set and record.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One D40 level: the written expression, whose last character is the blank, and one answer per button
// (entry 0 the right one).
struct D40CustomData : KiboCustomData {
    std::string Question;
    std::vector<std::string> Answers;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The D40 level set: one record per level in "data".
class D40Level : public LevelSet<D40CustomData> {
public:
    using D40CustomData = kibo::D40CustomData;
};

} // namespace kibo
