// Find the numeral (D3, D3Z): the level sets and records.
#pragma once

#include <string>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One D3 level: the number shown.
struct D3CustomData : KiboCustomData {
    int num = 0;
    // Authored with the record; the game speaks the library's number word instead.
    ClipPtr clip;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The D3 level set: one record per level in "data".
class D3GameLevel : public LevelSet<D3CustomData> {
public:
    using D3CustomData = kibo::D3CustomData;
};

// One D3Z level: the text shown and the clip spoken after each tap (from the game's bundle).
struct D3ZCustomData : KiboCustomData {
    std::string str;
    ClipPtr clip;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The D3Z level set: one record per level in "data".
class D3ZGameLevel : public LevelSet<D3ZCustomData> {
public:
    using D3CustomData = kibo::D3ZCustomData;
};

} // namespace kibo
