// The odd one out (B54): the level set and record.
#pragma once

#include <string>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One level: the library key of the picture every card shows.
struct B54CustomData : KiboCustomData {
    std::string nameKey;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

class B54Level : public LevelSet<B54CustomData> {
public:
    using B54CustomData = kibo::B54CustomData;
};

} // namespace kibo
