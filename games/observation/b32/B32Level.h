// Spot the differences (B32): the level set and record.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/content/ObjectTree.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One level: its picture object. The picture's first child holds the difference spots, each with a polygon
// collider, a B32OnClick and a hidden first child (the mark).
struct B32CustomData : KiboCustomData {
    // Null when the record has none or it could not be read (logged).
    std::shared_ptr<engine::GameObject> Spam;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

class B32Level : public LevelSet<B32CustomData> {
public:
    using B32CustomData = kibo::B32CustomData;
};

// The object-tree reader of B32's pictures: the common components and "B32OnClick" (no members).
const ObjectTreeReader& b32PictureReader();

} // namespace kibo
