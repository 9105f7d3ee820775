// Who is in the bush (B61): the level set and record.
#pragma once

#include <string>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One bush level: the animal that is heard and two others.
struct B61CustomData : KiboCustomData {
    // Key of the animal that is heard (the right answer).
    std::string answerNameKey;
    // Keys of the two other animals.
    std::string wrongAnswer1;
    std::string wrongAnswer2;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The bush level set: one record per level in "data".
class B61Level : public LevelSet<B61CustomData> {
public:
    using B61CustomData = kibo::B61CustomData;
};

} // namespace kibo
