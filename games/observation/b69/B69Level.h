// The tinted copy (B69): the level set and record.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One level: the library key of the question picture (the right answer) and the keys of the others.
struct B69CustomData : KiboCustomData {
    std::string correctImg;
    std::vector<std::string> wrongImgs;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

class B69Level : public LevelSet<B69CustomData> {
public:
    using B69CustomData = kibo::B69CustomData;
};

} // namespace kibo
