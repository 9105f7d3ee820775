// Connect the dots (D15): the level set and record.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One level: the dots (a template whose children "1" .. N each have a circle collider and a label as
// their first child) and the library key of the finished picture.
struct D15CustomData : KiboCustomData {
    std::shared_ptr<engine::GameObject> SpamPos;
    std::string nameItem;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The level set: one record per level in "data".
class D15Level : public LevelSet<D15CustomData> {
public:
    using D15CustomData = kibo::D15CustomData;
};

} // namespace kibo
