// Same size (B59): the level set and record.
#pragma once

#include <string>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One same-size level: the picture shown on the television and the answers.
struct B59CustomData : KiboCustomData {
    // Content-library key of the picture.
    std::string imgNameKey;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The same-size level set: one record per level in "data".
class B59Level : public LevelSet<B59CustomData> {
public:
    using B59CustomData = kibo::B59CustomData;
};

} // namespace kibo
