// Colours (B56): the level set and record.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// A colour with its names.
struct B56CustomColor {
    std::string nameVi;
    std::string nameEng;
    engine::Color color{};
    void read(const engine::Json& json);
};

// One colours level: the colour to find, its spoken names and the other colours.
struct B56CustomData : KiboCustomData {
    B56CustomColor trueColor;
    ClipPtr trueClipVi;
    ClipPtr trueClipEng;
    // At least three.
    std::vector<B56CustomColor> falseColor;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The colours level set: records in "level".
class B56GameLevel : public LevelSet<B56CustomData> {
public:
    using B56CustomData = kibo::B56CustomData;
    using B56CustomColor = kibo::B56CustomColor;
    B56GameLevel() : LevelSet<B56CustomData>("level") {}
};

} // namespace kibo
