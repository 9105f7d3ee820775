// Tail bubbles (C30): the level set and record.
#pragma once

#include <string>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One tail-bubbles level: the animal.
struct C30CustomData : KiboCustomData {
    // The animal's key, compared without regard to case with the animals, tails and sounds; in lower case
    // the content-library key of its word.
    std::string result;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// An animal's key as names are compared: in lower case.
std::string animalKey(std::string text);

// The tail-bubbles level set: one record per level in "data".
class C30Level : public LevelSet<C30CustomData> {
public:
    using C30CustomData = kibo::C30CustomData;
};

} // namespace kibo
