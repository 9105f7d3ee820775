// The number train's level set and record.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"

namespace kibo {

// Split at every comma, nothing trimmed ("1,,2" gives "1", "" and "2"; " 3" keeps its space).
std::vector<std::string> splitAtCommas(const std::string& text);

// A D42 level: the train's five numbers, the loose wagons' numbers and the numbers missing from the
// train, each a comma-separated list of decimal texts.
struct D42CustomData : KiboCustomData {
    std::string dayso;
    std::string phuongan;
    std::string dapan;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

class D42Level : public LevelSet<D42CustomData> {
public:
    using D42CustomData = kibo::D42CustomData;
};

} // namespace kibo
