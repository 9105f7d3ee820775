/*
 * Converts game codes to and from names and integers. The name table expands the same macro list
 * as the enumeration, so a code's value is also the index of its name.
 */
#include "framework/core/GameType.h"

#include <array>

namespace kibo {
namespace {
// Surplus names would not compile, but a count larger than the list would leave empty names at the
// end.
constexpr std::array<std::string_view, kGameTypeCount> kNames = {
#define KIBO_NAME(name) #name,
    KIBO_GAME_TYPES(KIBO_NAME)
#undef KIBO_NAME
};
} // namespace

std::string_view gameTypeName(GAME_TYPE type) {
    int v = static_cast<int>(type);
    return v >= 0 && v < kGameTypeCount ? kNames[v] : std::string_view("?");
}

std::optional<GAME_TYPE> gameTypeFromName(std::string_view name) {
    for (int i = 0; i < kGameTypeCount; ++i)
        if (kNames[i] == name) return static_cast<GAME_TYPE>(i);
    return std::nullopt;
}

std::optional<GAME_TYPE> gameTypeFromInt(int value) {
    if (value < 0 || value >= kGameTypeCount) return std::nullopt;
    return static_cast<GAME_TYPE>(value);
}

} // namespace kibo
