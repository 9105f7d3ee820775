// Where the pipes lead (B62): the level set and record.
#pragma once

#include <string>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One level: the pipe layout shown and the 1-based place, among the containers, of the one it leads to.
struct H62CustomData : KiboCustomData {
    std::string pipes;
    int correctIdx = 0;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

class B62Level : public LevelSet<H62CustomData> {
public:
    using H62CustomData = kibo::H62CustomData;
};

} // namespace kibo
