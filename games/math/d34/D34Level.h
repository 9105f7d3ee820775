// Sizes (D34): the level set and record.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One sizes level: the shape, naming a coloured picture of the game and a shape-name clip.
struct D34CustomData : KiboCustomData {
    std::string name;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The sizes level set: one record per level in "data", and the colours shared by all levels.
class D34Level : public LevelSet<D34CustomData> {
public:
    using D34CustomData = kibo::D34CustomData;
    std::vector<engine::Color> colors;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

} // namespace kibo
