// The level sets of the picture-choice games B57 and B63 and their records.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// B57's levels: the board picture, the one that goes with it and two that do not (library keys).
struct B57CustomData : KiboCustomData {
    std::string NamePhoto;
    std::string NameTrue;
    std::string NameFalse1;
    std::string NameFalse2;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};
class B57Level : public LevelSet<B57CustomData> {
public:
    using B57CustomData = kibo::B57CustomData;
};

// B63's levels: the picture shown twice and the pictures shown once each (library keys).
struct B63CustomData : KiboCustomData {
    std::string PhotoTrue;
    std::vector<std::string> PhotoFalse;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};
class B63Level : public LevelSet<B63CustomData> {
public:
    using B63CustomData = kibo::B63CustomData;
};

} // namespace kibo
