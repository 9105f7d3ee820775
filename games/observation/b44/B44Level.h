// Sort by colour (B44): the level set, its colour names and the record.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"
#include "framework/games/ColorNames.h"

namespace kibo {

// One level: the pens' colours (entry 0 pen 1, entry 1 pen 2).
struct B44CustomColor : KiboCustomData {
    std::vector<engine::Color> color;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The sort-by-colour level set: the colour names known to the game beside the records in "data".
class B44Level : public LevelSet<B44CustomColor> {
public:
    using B44CustomColor = kibo::B44CustomColor;
    using ColorPair = kibo::ColorPair;

    std::vector<ColorPair> colorPairs;

    // The spoken name of each colour in the learning language (empty for a colour without a pair).
    std::vector<ClipPtr> GetListClips(const std::vector<engine::Color>& colors) const;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

} // namespace kibo
