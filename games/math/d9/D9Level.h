// Equation slot machine (D9): the level set, the record and the equation's parts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// One level: the equation with "?" for the missing operand, the answers of the slots and the right one.
struct D9CustomData : KiboCustomData {
    // Such as "?+3=5" or "2+?=5".
    std::string pheptinh;
    // The answers, separated by ",", one per slot in slot order.
    std::string dapan;
    // The right answer, written as in `dapan`.
    std::string kq;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The level set: one record per level in "data".
class D9Level : public LevelSet<D9CustomData> {
public:
    using D9CustomData = kibo::D9CustomData;
};

// An equation split around its sign and "=": the known operand, the sign and the result, and which side the
// blank takes.
struct D9Equation {
    // The blank comes before the sign.
    bool blankFirst = false;
    std::string Number1;
    std::string dau;
    std::string Number2;
};
// Parse "a+b=c" or "a-b=c" with "?" for one operand; the sign is the first "+" or "-" after the first
// operand's first character, so an operand or result may carry a leading "-". None when malformed.
std::optional<D9Equation> parseEquation(const std::string& pheptinh);
// `dapan` split at every "," (empty entries kept).
std::vector<std::string> splitAnswers(const std::string& dapan);

} // namespace kibo
