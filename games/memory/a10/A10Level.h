// Colour by example (A10): the level set, its colour names and the record.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"
#include "framework/games/ColorNames.h"

namespace kibo {

// One colouring level: the colours of its pencils (white is added by the game).
struct A10CustomData : KiboCustomData {
    std::vector<engine::Color> colors;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The colouring level set: the colour names known to the game beside the records in "data".
class A10Level : public LevelSet<A10CustomData> {
public:
    using A10CustomData = kibo::A10CustomData;
    using ColorPair = kibo::ColorPair;

    std::vector<ColorPair> colorPairs;

    // The name clip of each colour in the learning language (empty for a colour without a pair).
    std::vector<ClipPtr> GetListClips(const std::vector<engine::Color>& colors) const;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

} // namespace kibo
