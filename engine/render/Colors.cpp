/*
 * Converts colours between float channels, 8-bit channels and text. The float-to-byte paths share
 * one rounding rule: the hex writer goes through the 8-bit form, which goes through the
 * single-channel conversion. Parsing runs the other way, from hex digits or a name to float
 * channels, and reports bad input as an empty optional.
 */
#include "engine/render/Colors.h"
#include "engine/data/Encoding.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/text/Number.h"

namespace engine {

namespace {

void appendFixed3(std::string& out, float v) {
    // The longest fixed form of a finite float has a sign, 39 integer digits, a point and three
    // decimals, 44 characters in all, so the result code needs no check.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    out.append(buf, res.ptr);
}

bool equalsAsciiNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Folds only A to Z, so the result does not depend on the locale.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

} // namespace

uint8_t channelToByte(float channel) {
    // Clamping comes first because converting an out-of-range float to uint8_t is undefined. An
    // input of 0.5 scales to 127.5 and rounds to the even 128.
    const float scaled = clampf(channel, 0, 1) * 255.0f;
    return static_cast<uint8_t>(roundHalfEven(static_cast<double>(scaled)));
}

Color32 toColor32(Color c) {
    return {channelToByte(c.r), channelToByte(c.g), channelToByte(c.b), channelToByte(c.a)};
}

Color fromColor32(Color32 c) {
    return Color::rgba8(c.r, c.g, c.b, c.a);
}

bool colorsEqual(Color a, Color b, float tolerance) {
    // The comparison is strict, so a tolerance of 0 rejects even identical colours.
    return Color::sqrDistance(a, b) < tolerance;
}

std::string colorToText(Color c) {
    std::string out = "RGBA(";
    const float ch[4] = {c.r, c.g, c.b, c.a};
    for (int i = 0; i < 4; ++i) {
        if (i) out += ", ";
        appendFixed3(out, ch[i]);
    }
    out += ')';
    return out;
}

std::string colorToHex(Color c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const Color32 b = toColor32(c);
    std::string out;
    for (uint8_t v : {b.r, b.g, b.b, b.a}) {
        // High four bits first: 128 is 0x80 and gives '8' then '0'.
        out += kDigits[v >> 4];
        out += kDigits[v & 15];
    }
    return out;
}

std::optional<Color> parseHtmlColor(std::string_view v) {
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return std::nullopt;
        // Alpha starts at 255, so the six-digit form is opaque; eight digits overwrite it.
        std::array<int, 4> ch{0, 0, 0, 255};
        for (size_t i = 0; i < v.size(); i += 2) {
            const int hi = hexDigitValue(v[i]), lo = hexDigitValue(v[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // Two digits make one channel: "80" gives 8 * 16 + 0 = 128.
            ch[i / 2] = hi * 16 + lo;
        }
        return Color::rgba8(ch[0], ch[1], ch[2], ch[3]);
    }
    static const std::pair<std::string_view, Color> kNamed[] = {
        {"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},     {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"clear", {0, 0, 0, 0}},
    };
    // Text without a leading '#', the empty text included, must match a whole name, ignoring ASCII
    // case.
    for (const auto& [name, c] : kNamed)
        if (equalsAsciiNoCase(v, name)) return c;
    return std::nullopt;
}

} // namespace engine
