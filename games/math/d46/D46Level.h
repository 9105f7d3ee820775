// Fill the blank on boards (D46): the level set and record.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One D46 level: two or three numbers, the signs between them, and one answer per answer board at most
// (entry 0 the right one).
struct D46CustomData : KiboCustomData {
    std::vector<std::string> nums;
    std::vector<std::string> daus;
    std::vector<std::string> answers;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The D46 level set: one record per level in "data".
class D46Level : public LevelSet<D46CustomData> {
public:
    using D46CustomData = kibo::D46CustomData;
};

} // namespace kibo
