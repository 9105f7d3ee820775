// Shape pairs (D30): the level set and record.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// A shape of a level: the figure template (and name clip) of that name, and one pair per colour.
struct D30Shape {
    std::string shapeName;
    std::vector<engine::Color> colors;
};

// One pairs level: its shapes.
struct D30CustomData : KiboCustomData {
    std::vector<D30Shape> shapes;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
    // Pairs the record lays out (its colours over all shapes).
    int pairs() const;
};

// The pairs level set: one record per level in "data".
class D30Level : public LevelSet<D30CustomData> {
public:
    using H30CustomData = kibo::D30CustomData;
    using Shape = kibo::D30Shape;
};

} // namespace kibo
