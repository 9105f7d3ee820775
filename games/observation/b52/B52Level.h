// Two topics' level set and record.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One two-topics level: the topic pictures it may use (the first two found in a random order).
struct B52CustomData : KiboCustomData {
    std::vector<std::string> topicNames;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The two-topics level set: one record per level in "data".
class B52Level : public LevelSet<B52CustomData> {
public:
    using B52CustomData = kibo::B52CustomData;
};

} // namespace kibo
