// The hidden part (B60): the level set and record.
#pragma once

#include <string>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One hidden-part level: the picture and its word.
struct B60I18CustomData : KiboCustomData {
    // Content-library key of the picture and its word.
    std::string imgKey;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The hidden-part level set: one record per level in "data".
class B60Level : public LevelSet<B60I18CustomData> {
public:
    using I18CustomData = kibo::B60I18CustomData;
};

} // namespace kibo
