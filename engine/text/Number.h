// Numbers as text, independent of the process locale, and rounding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Shortest text that reads back as the same 32-bit float, with "." as the decimal mark ("0.1", "-2",
// "1e+30").
std::string floatToText(float value);
// Shortest round-trip text of a double, with "." as the decimal mark.
std::string doubleToText(double value);
// The float written in `text` (surrounding blanks allowed, "." as the decimal mark), or 0 when it does not
// parse.
float parseFloat(std::string_view text);
// The float written in `text`, or none when it does not parse or is out of range.
std::optional<float> tryParseFloat(std::string_view text);
// The double written in `text`, or none when it does not parse or is out of range.
std::optional<double> tryParseDouble(std::string_view text);
// The integer written in `text`: optional sign, decimal digits, surrounding blanks allowed; none otherwise.
std::optional<int> parseInt(std::string_view text);
// As parseInt, for 64-bit values.
std::optional<long long> parseInt64(std::string_view text);
// At least two digits, zero-padded ("05", "12", "123", "-05").
std::string twoDigits(int value);
// Minutes and seconds as "05 : 09".
std::string formatMinutesSeconds(int minutes, int seconds);
// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4); NaN gives 0, out of range saturates.
int roundHalfEven(double value);

} // namespace engine
