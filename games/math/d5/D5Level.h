// Number order (D5 and D11): the level sets and records.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One D5 level: the tokens in the order to be placed, separated by single spaces (nothing trimmed, so two
// spaces in a row make an empty token).
struct D5CustomData : KiboCustomData {
    std::string Question;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
    // The tokens of Question.
    std::vector<std::string> tokens() const;
};

// The D5 level set: one record per level in "data".
class D5Level : public LevelSet<D5CustomData> {
public:
    using D5CustomData = kibo::D5CustomData;
};

// One D11 level: the five numbers in the order to be placed.
struct D11CustomData : KiboCustomData {
    std::vector<int> Numbers;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The D11 level set: one record per level in "data".
class D11Level : public LevelSet<D11CustomData> {
public:
    using D11CustomData = kibo::D11CustomData;
};

} // namespace kibo
