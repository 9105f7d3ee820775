// Fill the blank, signs or numbers (D45): the level set and record.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One D45 level: the written question with its blank, the completed text, and the answers (entry 0 the
// right one; "<", "=" and ">" are shown as sign pictures). `isNotSound`: no spoken answer.
struct D45CustomData : KiboCustomData {
    bool isNotSound = false;
    std::string Question;
    std::string Result;
    std::vector<std::string> Answers;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The D45 level set: one record per level in "data".
class D45Level : public LevelSet<D45CustomData> {
public:
    using D45CustomData = kibo::D45CustomData;
};

} // namespace kibo
