/*
 * Converts bytes to and from Base64, and text to and from URL form encoding. The Base64 side
 * gathers bits in an integer and moves them between groups of 8 and 6; its decoder is strict and
 * returns no value for malformed text. On the URL side formBody and myEscapeURL build on
 * urlFormEncode, while percentDecode is lenient and copies a malformed escape unchanged.
 */
#include "engine/data/Encoding.h"

#include "engine/text/Text.h"

namespace engine {
namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kUpperHex[] = "0123456789ABCDEF";

// Gives -1 for anything outside the alphabet, "=" included, so padding left inside a text makes
// base64Decode fail.
int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool staysInForm(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '_';
}

} // namespace

std::string base64Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        // Takes 6 bits at a time from the top. "foo" is 0x666F6F, which splits into 25, 38, 61 and
        // 47, or "Zm9v".
        for (int shift = 18; shift >= 0; shift -= 6)
            out += kBase64[(n >> shift) & 0x3F];
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t n = uint32_t{bytes[i]} << 16;
        if (rest == 2) n |= uint32_t{bytes[i + 1]} << 8;
        out += kBase64[(n >> 18) & 0x3F];
        out += kBase64[(n >> 12) & 0x3F];
        // One byte left over gives two digits and "==", two bytes give three digits and "=".
        out += rest == 2 ? kBase64[(n >> 6) & 0x3F] : '=';
        out += '=';
    }
    return out;
}

std::string base64Encode(std::string_view bytes) {
    return base64Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> base64Decode(std::string_view text) {
    // Padding is removed just where it completes a group of four: "Zg==" shrinks from 4 to 3 to 2
    // characters, but "Zg===" has 5 and is left to fail below.
    if (text.size() % 4 == 0 && !text.empty() && text.back() == '=') text.remove_suffix(1);
    if (text.size() % 4 == 3 && !text.empty() && text.back() == '=') text.remove_suffix(1);
    // A single digit left over carries 6 bits, too few for a byte.
    if (text.size() % 4 == 1) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3 + 2);
    uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        int v = base64Value(c);
        if (v < 0) return std::nullopt;
        // Old bits may run off the top of acc, because no more than the lowest 12 are ever read.
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
        }
    }
    // Bits left over past the last whole byte must be zero in canonical Base64.
    if (bits > 0 && (acc & ((1u << bits) - 1)) != 0) return std::nullopt;
    return out;
}

std::string urlFormEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Unsigned, so that bytes from 0x80 up give a valid index into the hex digits.
        auto c = static_cast<unsigned char>(ch);
        if (staysInForm(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kUpperHex[c >> 4];
            out += kUpperHex[c & 0x0F];
        }
    }
    return out;
}

std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Every field writes at least "=", so out is empty just before the first one, even when
        // names and values are blank.
        if (!out.empty()) out += '&';
        out += urlFormEncode(name);
        out += '=';
        out += urlFormEncode(value);
    }
    return out;
}

// A plus sign in the text is already "%2B" after the form encoding, so each "+" still there stands
// for a blank.
std::string myEscapeURL(std::string_view text) {
    // Form encoding already turns CR LF into %0D%0A; the last step keeps the documented order of rewrites.
    return replaceAll(replaceAll(urlFormEncode(text), "+", "%20"), "\r\n", "%0D%0A");
}

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string percentDecode(std::string_view text, bool plusIsBlank) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (plusIsBlank && c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexDigitValue(text[i + 1]) >= 0 &&
                   hexDigitValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigitValue(text[i + 1]) * 16 + hexDigitValue(text[i + 2]));
            // Steps past the digits, and the result is not decoded again: "%2541" gives "%41".
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace engine
