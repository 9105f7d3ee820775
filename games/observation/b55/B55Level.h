// Body parts (B55): the level set and record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One body-parts level: the figure and the parts to find in order.
struct B55CustomData : KiboCustomData {
    // 0: the level has no data yet (not played).
    int level = 0;
    // Index into the level set's figures.
    int Part = 0;
    // The parts to find, by object name; also the words shown for every language but VI.
    std::vector<std::string> PartNames;
    // The Vietnamese words, one per entry of PartNames.
    std::vector<std::string> PartNameVis;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The body-parts level set: records in "data"; the figures are set by the template builder.
class B55Level : public LevelSet<B55CustomData> {
public:
    using B55CustomData = kibo::B55CustomData;
    // The figures (templates) a record picks by index.
    std::vector<std::shared_ptr<engine::GameObject>> Parts;
};

} // namespace kibo
