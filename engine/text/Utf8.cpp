/*
 * Reads and edits UTF-8 by code point on top of one decoder that never fails: malformed bytes come
 * back as U+FFFD with the number of bytes to step over. Counting, offsets and cutting all step by
 * that size, so they agree on positions even in malformed text. The size is at least 1 before the
 * end of the text, which keeps the loops finite. Replacing, inserting and removing at an index
 * share one routine that repairs malformed input first, while plain cutting copies the bytes as
 * they are.
 */
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

// Continuation bytes have the form 10xxxxxx.
bool isCont(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Clamp a code-point range [index, index + count) to the text and return it as byte offsets.
std::pair<size_t, size_t> byteRange(std::string_view s, int index, int count) {
    // A negative index moves to 0 without shortening count: index -2 with count 3 takes the first
    // three code points.
    size_t from = byteOffsetOf(s, std::max(index, 0));
    // A negative count means everything up to the end.
    if (count < 0) return {from, s.size()};
    size_t to = from;
    for (int i = 0; i < count && to < s.size(); ++i)
        to += static_cast<size_t>(decodeCodePoint(s, to).size);
    return {from, to};
}

} // namespace

// Size 0 is returned only at or past the end, so callers can tell the end from a real U+0000,
// which has size 1.
CodePoint decodeCodePoint(std::string_view s, size_t pos) {
    if (pos >= s.size()) return {0, 0};
    auto at = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = at(pos);
    if (b0 < 0x80) return {b0, 1};
    int len;
    char32_t cp;
    // Allowed range of the second byte keeps out overlong forms, surrogates and values past U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they fall through to the
    // malformed case, as do stray continuation bytes and 0xF5 upwards.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
        // Below 0xA0 the value would be under U+0800 and fit in two bytes.
        if (b0 == 0xE0) lo = 0xA0;
        // Above 0x9F the value would be a surrogate, U+D800 to U+DFFF.
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
        // Below 0x90 the value would fit in three bytes.
        if (b0 == 0xF0) lo = 0x90;
        // Above 0x8F the value would exceed U+10FFFF.
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return {kReplacementChar, 1};
    }
    // A wrong byte is not consumed but decoded afresh by the next call: E1 BB 41 gives one U+FFFD
    // of size 2, then "A".
    for (int i = 1; i < len; ++i) {
        size_t p = pos + static_cast<size_t>(i);
        if (p >= s.size()) return {kReplacementChar, i};
        unsigned char b = at(p);
        if (i == 1 ? (b < lo || b > hi) : !isCont(b)) return {kReplacementChar, i};
        // Each continuation byte adds six bits: for "ệ", E1 BB 87, cp goes from 0x1 to 0x7B to
        // 0x1EC7.
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, len};
}

void appendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values past the Unicode range have no UTF-8 form; replacing them keeps the
    // output valid.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // "đ", U+0111, gives 0xC0 | 0x04 and 0x80 | 0x11, the bytes C4 91.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string toUtf8(char32_t cp) {
    std::string out;
    appendUtf8(out, cp);
    return out;
}

std::u32string toCodePoints(std::string_view s) {
    std::u32string out;
    // There are never more code points than bytes, so this reserve suffices.
    out.reserve(s.size());
    for (char32_t c : CodePoints(s))
        out += c;
    return out;
}

std::string fromCodePoints(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t c : cps)
        appendUtf8(out, c);
    return out;
}

std::string sanitizeUtf8(std::string_view s) {
    if (isValidUtf8(s)) return std::string(s);
    std::string out;
    // Only a first guess: U+FFFD takes three bytes and may replace a single one, so the text can
    // grow further.
    out.reserve(s.size() + 8);
    for (char32_t c : CodePoints(s))
        appendUtf8(out, c);
    return out;
}

bool isValidUtf8(std::string_view s) {
    for (size_t pos = 0; pos < s.size();) {
        CodePoint cp = decodeCodePoint(s, pos);
        // U+FFFD spelt out in the text is fine; a replacement for malformed bytes is not.
        if (cp.value == kReplacementChar && s.substr(pos, static_cast<size_t>(cp.size)) != "\xEF\xBF\xBD")
            return false;
        pos += static_cast<size_t>(cp.size);
    }
    return true;
}

int codePointCount(std::string_view s) {
    int n = 0;
    for (size_t pos = 0; pos < s.size(); ++n)
        pos += static_cast<size_t>(decodeCodePoint(s, pos).size);
    return n;
}

// Code points above U+FFFF take a surrogate pair, two units.
int utf16Length(std::string_view s) {
    int n = 0;
    for (char32_t c : CodePoints(s))
        n += c > 0xFFFF ? 2 : 1;
    return n;
}

// An index past the end gives s.size() and a negative one gives 0, so the result can go straight
// to substr.
size_t byteOffsetOf(std::string_view s, int index) {
    size_t pos = 0;
    for (int i = 0; i < index && pos < s.size(); ++i)
        pos += static_cast<size_t>(decodeCodePoint(s, pos).size);
    return pos;
}

char32_t codePointAt(std::string_view s, int index) {
    // byteOffsetOf would turn a negative index into 0 and return the first character. An index
    // past the end gives 0 as well.
    if (index < 0) return 0;
    return decodeCodePoint(s, byteOffsetOf(s, index)).value;
}

std::string charAt(std::string_view s, int index) {
    // Without this, byteRange would clamp the index and return the first character.
    if (index < 0) return {};
    return substrCodePoints(s, index, 1);
}

std::string substrCodePoints(std::string_view s, int start, int count) {
    auto [from, to] = byteRange(s, start, count);
    return std::string(s.substr(from, to - from));
}

std::string insertCodePoints(std::string_view s, int index, std::string_view text) {
    return replaceCodePoints(s, index, 0, text);
}

// Recurses at most once, since repaired text is valid, and the result is valid UTF-8 too. Indexes
// still fit after the repair because it keeps the number of code points.
std::string replaceCodePoints(std::string_view s, int index, int count, std::string_view text) {
    // Joined pieces of malformed text could fuse into new characters; edit the repaired text instead.
    if (!isValidUtf8(s) || !isValidUtf8(text))
        return replaceCodePoints(sanitizeUtf8(s), index, count, sanitizeUtf8(text));
    // A negative count replaces nothing here; passed on unchanged, it would make byteRange take
    // the rest of the text.
    auto [from, to] = byteRange(s, index, std::max(count, 0));
    std::string out;
    out.reserve(s.size() + text.size());
    out.append(s.substr(0, from)).append(text).append(s.substr(to));
    return out;
}

std::string removeCodePoints(std::string_view s, int index, int count) {
    return replaceCodePoints(s, index, count, {});
}

std::string removeLastCodePoint(std::string_view s) {
    if (s.empty()) return {};
    // Walk forward so a malformed tail is removed as exactly the unit the decoder reads.
    size_t last = 0;
    for (size_t pos = 0; pos < s.size(); pos += static_cast<size_t>(decodeCodePoint(s, pos).size))
        last = pos;
    return std::string(s.substr(0, last));
}

std::string dropFirst(std::string_view s, int n) {
    // When n reaches or exceeds the length, the offset is s.size() and the result is empty.
    return std::string(s.substr(byteOffsetOf(s, std::max(n, 0))));
}

} // namespace engine
