/*
 * Converts between numbers and text with std::from_chars and std::to_chars, which ignore the
 * process locale, and rounds doubles to int. The parsers share one template, which accepts a
 * number only when it fills the whole trimmed text; the float and double formatters share another.
 */
#include "engine/text/Number.h"

#include "engine/text/Text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {
namespace {

// "+-1" keeps its plus sign and is refused by from_chars; dropping the sign would make it read as
// -1.
template <class T> std::optional<T> parseWhole(std::string_view text) {
    std::string trimmed = trim(text);
    std::string_view body = trimmed;
    // from_chars refuses the leading "+" that written numbers may carry.
    if (body.size() > 1 && body[0] == '+' && body[1] != '-') body.remove_prefix(1);
    if (body.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    // Left-over text ("1.5x") and values out of range ("2147483648" as an int) both give none.
    if (ec != std::errc() || end != body.data() + body.size()) return std::nullopt;
    return value;
}

template <class T> std::string shortest(T value) {
    // The shortest form of a double needs at most 24 characters.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

} // namespace

std::string floatToText(float value) {
    return shortest(value);
}
std::string doubleToText(double value) {
    return shortest(value);
}

std::optional<float> tryParseFloat(std::string_view text) {
    return parseWhole<float>(text);
}
std::optional<double> tryParseDouble(std::string_view text) {
    return parseWhole<double>(text);
}
float parseFloat(std::string_view text) {
    return tryParseFloat(text).value_or(0.0f);
}

std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}
std::optional<long long> parseInt64(std::string_view text) {
    return parseWhole<long long>(text);
}

std::string twoDigits(int value) {
    // Widened first, because negating the smallest int would overflow an int.
    long long v = value;
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return v < 0 ? "-" + digits : digits;
}

std::string formatMinutesSeconds(int minutes, int seconds) {
    return twoDigits(minutes) + " : " + twoDigits(seconds);
}

int roundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    double r = std::round(value); // halves away from zero
    // An exact half is rounded at half scale and doubled, which makes it even: 2.5 gives 1.25, 1,
    // then 2; 3.5 gives 1.75, 2, then 4.
    if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
    // Clamped before the cast, since converting an out-of-range double to int is undefined.
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

} // namespace engine
