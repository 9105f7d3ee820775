// Numeral tracing (D23): the level set and record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

class ObjectTreeReader;

// One tracing level: the numeral (the base key of its word) and its stroke templates, shown in order.
struct D23CustomData : KiboCustomData {
    std::string Number;
    // The templates as read by the game registry's object reader; a malformed one is null.
    std::vector<std::shared_ptr<engine::GameObject>> templates;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
    // Whether every template holds words of strokes (and there is at least one).
    bool canBeTraced() const;
};

// The tracing level set: one record per level in "data".
class D23Level : public LevelSet<D23CustomData> {
public:
    using D23CustomData = kibo::D23CustomData;
};

// Make the stroke-template kinds of D23 known to `reader`: "D23TextScript" (`words`), "D23WordScript"
// (`paths`) and "D23DashlineGenarator" (`dotTemplate`, `holder`, `spacing`).
void addD23Kinds(ObjectTreeReader& reader);

} // namespace kibo
