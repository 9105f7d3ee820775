// Silhouette (A15): the level set and record.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One level: the library keys of the answer pictures, one per answer slot; one becomes the silhouette.
struct A15CustomData : KiboCustomData {
    std::vector<std::string> imgKeys;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

class A15Level : public LevelSet<A15CustomData> {
public:
    using A15CustomData = kibo::A15CustomData;
};

} // namespace kibo
