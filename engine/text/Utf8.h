// UTF-8 code points: decoding, counting and editing text by code-point index.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The replacement character that stands for malformed bytes.
constexpr char32_t kReplacementChar = 0xFFFD;

// One decoded code point and the number of bytes it spans.
struct CodePoint {
    char32_t value = 0;
    int size = 0;
};

// Decode the code point starting at byte `pos`; a malformed sequence reads as U+FFFD spanning its longest
// valid prefix (at least one byte). At or past the end: {0, 0}.
CodePoint decodeCodePoint(std::string_view s, size_t pos);

// Append the UTF-8 bytes of `cp`; surrogates and values past U+10FFFF append U+FFFD.
void appendUtf8(std::string& out, char32_t cp);
// The UTF-8 bytes of one code point.
std::string toUtf8(char32_t cp);
// The code points of `s` (malformed bytes as U+FFFD).
std::u32string toCodePoints(std::string_view s);
// UTF-8 text of a code-point sequence.
std::string fromCodePoints(std::u32string_view cps);
// Copy of `s` with every malformed sequence replaced by U+FFFD.
std::string sanitizeUtf8(std::string_view s);
// Whether `s` is well-formed UTF-8.
bool isValidUtf8(std::string_view s);

// Number of code points (each malformed sequence counts as one).
int codePointCount(std::string_view s);
// Number of UTF-16 code units the text takes (code points above U+FFFF count twice).
int utf16Length(std::string_view s);
// Byte offset where code point `index` starts; the byte length when `index` is at or past the end.
size_t byteOffsetOf(std::string_view s, int index);
// The code point at `index`, or 0 when `index` is out of range.
char32_t codePointAt(std::string_view s, int index);
// The character at `index` as UTF-8 text, or empty text when out of range.
std::string charAt(std::string_view s, int index);
// Up to `count` code points starting at `start` (negative count: to the end); indices are clamped.
std::string substrCodePoints(std::string_view s, int start, int count = -1);
// Insert, replace and remove return well-formed text: malformed bytes in their input come out as U+FFFD.
// `s` with `text` inserted before code point `index` (clamped to the ends).
std::string insertCodePoints(std::string_view s, int index, std::string_view text);
// `s` with `count` code points from `index` replaced by `text` (indices clamped).
std::string replaceCodePoints(std::string_view s, int index, int count, std::string_view text);
// `s` without `count` code points from `index` (indices clamped).
std::string removeCodePoints(std::string_view s, int index, int count = 1);
// `s` without its last code point; empty text stays empty.
std::string removeLastCodePoint(std::string_view s);
// `s` without its first `n` code points.
std::string dropFirst(std::string_view s, int n);

// Forward range over the code points of a UTF-8 text: `for (char32_t c : CodePoints(s))`.
class CodePoints {
public:
    class iterator {
    public:
        using value_type = char32_t;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(std::string_view s, size_t pos) : s_(s), pos_(pos), cur_(decodeCodePoint(s, pos)) {}
        char32_t operator*() const { return cur_.value; }
        // Byte offset of the current code point.
        size_t offset() const { return pos_; }
        iterator& operator++() {
            pos_ += static_cast<size_t>(cur_.size);
            cur_ = decodeCodePoint(s_, pos_);
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const iterator& o) const { return pos_ == o.pos_; }

    private:
        std::string_view s_;
        size_t pos_ = 0;
        CodePoint cur_;
    };
    explicit CodePoints(std::string_view s) : s_(s) {}
    iterator begin() const { return {s_, 0}; }
    iterator end() const { return {s_, s_.size()}; }

private:
    std::string_view s_;
};

} // namespace engine
