// Colours in level records and template parameters: [r, g, b] or [r, g, b, a], channels 0 to 1.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Json.h"

namespace kibo {

// The colour of [r, g, b] (alpha 1) or [r, g, b, a]; none for anything else.
std::optional<engine::Color> readColor(const engine::Json& json);
// The colours of the list member `member`, in order; malformed entries are left out (readColors of
// ColorNames.h keeps their places as white).
std::vector<engine::Color> readValidColors(const engine::Json& json, std::string_view member);

} // namespace kibo
