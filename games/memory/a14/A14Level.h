// Chest memory (A14): the level set and record.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One chest level: the pictures that go into the chest (the right frame's) and the other frame's pictures,
// as library keys.
struct A14CustomData : KiboCustomData {
    std::vector<std::string> answerNameKeys;
    std::vector<std::string> wrongAnswerNameKeys;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};
class A14Level : public LevelSet<A14CustomData> {
public:
    using A14CustomData = kibo::A14CustomData;
};

} // namespace kibo
