// Dot-pattern boards (D39): the level set and record.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One question: the dot picture, the left number, the operator and the right number, the answer texts and
// the right one.
struct D39CustomData : KiboCustomData {
    // Content-library key of the dot picture.
    std::string keyImg;
    // The left number, the operator text and the right number.
    std::vector<std::string> Questions;
    std::vector<std::string> Answers;
    std::string TrueAnswer;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The dot-pattern level set: one record per level in "data".
class D39Level : public LevelSet<D39CustomData> {
public:
    using D39CustomData = kibo::D39CustomData;
};

} // namespace kibo
