/*
 * Maps learning languages to their short names and checks stored integers.
 */
#include "framework/core/Lang.h"

namespace kibo {

std::string_view langName(Lang lang) {
    switch (lang) {
    case Lang::VI:
        return "VI";
    case Lang::ENG:
        return "ENG";
    case Lang::INDO:
        return "INDO";
    }
    return "?";
}

// The members are not contiguous: 2 and 3 lie between them, so a range check would not do.
std::optional<Lang> langFromInt(int value) {
    if (value == 1 || value == 4 || value == 5) return static_cast<Lang>(value);
    return std::nullopt;
}

} // namespace kibo
