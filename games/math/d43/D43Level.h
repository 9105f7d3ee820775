// The level sets of the make-the-number games D43 and D44 and their records.
#pragma once

#include <string>

#include "framework/core/KiboAbstractLevel.h"

namespace kibo {

// A make-the-number level: the picture's library key, the pictures the basket (D43) or the boat (D44)
// holds at the start, and the number to make.
struct MakeNumberData : KiboCustomData {
    std::string keyImg;
    int coSan = 0;
    int max = 0;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

struct D43CustomData : MakeNumberData {};
class D43Level : public LevelSet<D43CustomData> {
public:
    using D43CustomData = kibo::D43CustomData;
};

struct D44CustomData : MakeNumberData {};
class D44Level : public LevelSet<D44CustomData> {
public:
    using D44CustomData = kibo::D44CustomData;
};

} // namespace kibo
