// The labelled jar (B40): the level set and record.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One level: the library key of the right label and the keys of the three other labels.
struct B40CustomData : KiboCustomData {
    std::string correctImg;
    std::vector<std::string> wrongImgs;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

class B40Level : public LevelSet<B40CustomData> {
public:
    using B40CustomData = kibo::B40CustomData;
};

} // namespace kibo
