// Feed the animals' level set and record.
#pragma once

#include <string>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One feeding level: the two animals (template names) and the foods they think of (library keys).
struct B11CustomData : KiboCustomData {
    std::string leftAnimal;
    std::string rightAnimal;
    std::string leftAnswer;
    std::string rightAnswer;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The feeding level set: one record per level in "data".
class B11Level : public LevelSet<B11CustomData> {
public:
    using B11CustomData = kibo::B11CustomData;
};

} // namespace kibo
