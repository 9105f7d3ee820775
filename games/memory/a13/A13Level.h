// Put them back (A13): the level set and record.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One level: the library keys of its pictures, at least 2 and at most as many as the template has places.
struct A13CustomData : KiboCustomData {
    std::vector<std::string> nameKey;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

class A13Level : public LevelSet<A13CustomData> {
public:
    using A13CustomData = kibo::A13CustomData;
};

} // namespace kibo
