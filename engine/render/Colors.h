// Colour helpers: 8-bit conversion, tolerant equality, text forms and parsing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Default tolerance of colorsEqual: the sum of squared channel differences must stay below it.
constexpr float kColorEqualTolerance = 9.9999994e-11f;

// An RGBA colour with 8-bit channels.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend constexpr bool operator==(Color32, Color32) = default;
};

// One channel to 8 bits: clamped to 0..1, times 255, rounded half to even.
uint8_t channelToByte(float channel);
// The colour with 8-bit channels.
Color32 toColor32(Color c);
// The float colour of 8-bit channels.
Color fromColor32(Color32 c);
// Whether two colours match within a tolerance on the sum of squared channel differences.
bool colorsEqual(Color a, Color b, float tolerance = kColorEqualTolerance);
// "RGBA(1.000, 0.000, 0.000, 1.000)": three decimals per channel, "." whatever the locale.
std::string colorToText(Color c);
// "RRGGBBAA" in upper-case hexadecimal of the 8-bit channels.
std::string colorToHex(Color c);
// A colour from "#RRGGBB", "#RRGGBBAA" or a basic name ("red", "white", ...); none otherwise.
std::optional<Color> parseHtmlColor(std::string_view text);

} // namespace engine
