// Count and tap (D28): the level set and record.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One level: the counted picture, the count and the numbers of the other buttons.
struct D28CustomData : KiboCustomData {
    // Content-library key of the picture.
    std::string nameKey;
    int numRight = 0;
    std::vector<int> numWrongs;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The level set: one record per level in "data".
class D28Level : public LevelSet<D28CustomData> {
public:
    using D28CustomData = kibo::D28CustomData;
};

// The multiplier of every shown and spoken number: 10 for the key "pencil2" (exact), 1 otherwise.
int d28Multiplier(const std::string& nameKey);
// The pictures' scale for a count: 0.4 up to 5, 0.35 up to 10, 0.3 up to 15, 0.25 above.
float d28Scale(int numRight);

} // namespace kibo
