// Sort by shape (B37): the level set and record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One level: the target shapes (one or two), by name or as shape objects whose names are read.
struct B37CustomData : KiboCustomData {
    // Shape objects (null for an absent or unreadable entry); used when NameOfSpape is empty.
    std::vector<std::shared_ptr<engine::GameObject>> typeOfShape;
    std::vector<std::string> NameOfSpape;

    // The target shapes: NameOfSpape, first filled from typeOfShape when it is empty (the filled list stays).
    const std::vector<std::string>& nameOfSpape();
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

class B37Level : public LevelSet<B37CustomData> {
public:
    using B37CustomData = kibo::B37CustomData;
};

} // namespace kibo
