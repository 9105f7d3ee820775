/*
 * Checks the code-point functions against literal byte strings and precomposed Vietnamese text,
 * where byte, code-point and UTF-16 counts all differ. Tables drive the decoding and editing
 * cases, and single assertions cover encoding, indexing, lengths and iteration. Malformed input
 * matters throughout: decoding, counting, validation and sanitizing have to agree on where each
 * bad sequence ends.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8Test, DecodesWellFormedAndReplacesMalformedBytes) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // Each bad sequence turns into as many U+FFFD as it has longest valid prefixes. E1 BB could
    // still begin a character, so it reads as one. ED may not be followed by A0, so ED, A0 and 80
    // each read as one.
    const Case cases[] = {
        {"a\xC3\xA9", U"a\u00E9"},
        {"\xE1\xBB\x87", U"\u1EC7"},         // ệ
        {"\xF0\x9F\x98\x80", U"\U0001F600"}, // emoji, 4 bytes
        {"\xEF\xBF\xBD", U"\uFFFD"},         // a real U+FFFD
        {"\xFF"
         "a",
         U"\uFFFDa"},                                      // never a lead byte
        {"\x80\x80", U"\uFFFD\uFFFD"},                     // stray continuations
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                     // overlong "/"
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"\xE1\xBB", U"\uFFFD"},                           // cut off at the end
        {"\xE1\xBB"
         "a",
         U"\uFFFDa"}, // cut off before ASCII
        {"\xF0\x9F\x98", U"\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toCodePoints(c.bytes), c.expected) << testing::PrintToString(c.bytes);
        EXPECT_EQ(codePointCount(c.bytes), static_cast<int>(c.expected.size()));
        // A U+FFFD in the expected text normally means the input was malformed. The bytes EF BF BD
        // are the exception, because they encode that character properly.
        EXPECT_EQ(isValidUtf8(c.bytes),
                  c.expected.find(kReplacementChar) == std::u32string::npos || c.bytes == "\xEF\xBF\xBD");
        EXPECT_TRUE(isValidUtf8(sanitizeUtf8(c.bytes)));
        EXPECT_EQ(toCodePoints(sanitizeUtf8(c.bytes)), c.expected);
    }
}

TEST(Utf8Test, EncodesCodePointsAndRefusesInvalidOnes) {
    EXPECT_EQ(fromCodePoints(U"Vi\u1EC7t \U0001F600"), "Vi\xE1\xBB\x87t \xF0\x9F\x98\x80");
    EXPECT_EQ(toUtf8(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(toUtf8(0x110000), "\xEF\xBF\xBD");
    // 0x7F is the last value that fits in one byte, and 0x800 is the first that needs three.
    EXPECT_EQ(toUtf8(0x7F), "\x7F");
    EXPECT_EQ(toUtf8(0x800), "\xE0\xA0\x80");
}

TEST(Utf8Test, IndexesByCodePointNotByte) {
    const std::string word = "Tiếng Việt"; // 10 code points, 14 bytes
    ASSERT_EQ(codePointCount(word), 10);
    EXPECT_EQ(codePointAt(word, 2), U'\u1EBF');
    EXPECT_EQ(codePointAt(word, 10), 0u);
    EXPECT_EQ(codePointAt(word, -1), 0u);
    EXPECT_EQ(charAt(word, 8), "ệ");
    EXPECT_EQ(charAt(word, 99), "");
    EXPECT_EQ(substrCodePoints(word, 6), "Việt");
    EXPECT_EQ(substrCodePoints(word, 2, 3), "ếng");
    EXPECT_EQ(substrCodePoints(word, 8, 50), "ệt");
    EXPECT_EQ(substrCodePoints(word, 50, 2), "");
    // A negative start clamps to 0 without using up the count, so -3 with count 2 still yields two
    // characters.
    EXPECT_EQ(substrCodePoints(word, -3, 2), "Ti");
    EXPECT_EQ(byteOffsetOf(word, 3), 5u);
    EXPECT_EQ(byteOffsetOf(word, 99), word.size());
}

TEST(Utf8Test, EditsByCodePoint) {
    struct Case {
        std::string got, expected;
    };
    // In the two fragment cases, joining raw bytes would create a character: E6 A3 and A3 would
    // meet once U+0302 is removed, and E1 BB 87 is the encoding of U+1EC7.
    const Case cases[] = {
        {insertCodePoints("ơn", 0, "c"), "cơn"},
        {insertCodePoints("cn", 1, "ơ"), "cơn"},
        {insertCodePoints("cơ", 9, "n"), "cơn"},
        {insertCodePoints("ơn", -2, "c"), "cơn"},
        {replaceCodePoints("bạn bè", 1, 1, "ố"), "bốn bè"},
        {replaceCodePoints("bạn", 2, 10, "ng"), "bạng"},
        {removeCodePoints("đường", 1), "đờng"},
        {removeCodePoints("đường", 0, 2), "ờng"},
        {removeCodePoints("đường", 5), "đường"},
        {removeLastCodePoint("bé"), "b"},
        {removeLastCodePoint("é"), ""},
        {removeLastCodePoint(""), ""},
        {removeLastCodePoint("a\xE1\xBB"), "a"}, // a cut-off tail goes as one unit
        // Fragments of malformed text never fuse into a new character when the bytes between them go.
        {removeCodePoints("\xE6\xA3\xCC\x82\xA3", 1), "\uFFFD\uFFFD"},
        {insertCodePoints("\xE1", 1, "\xBB\x87"), "\uFFFD\uFFFD\uFFFD"},
        {dropFirst("+84912", 3), "912"},
        {dropFirst("ếch", 1), "ch"},
        {dropFirst("ếch", 9), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(Utf8Test, Utf16LengthCountsSupplementaryCharactersTwice) {
    EXPECT_EQ(utf16Length(""), 0);
    EXPECT_EQ(utf16Length("Xin chào các bạn"), 16);
    EXPECT_EQ(utf16Length("a\U0001F600"), 3);
    EXPECT_EQ(codePointCount("a\U0001F600"), 2);
}

TEST(Utf8Test, IteratesWithByteOffsets) {
    std::u32string seen;
    std::vector<size_t> offsets;
    const std::string s = "aệ\xFF";
    // The two ranges are temporaries, but their iterators hold views of `s`, which outlives the
    // loop. The last byte sits at offset 4 with size 1, so the increment lands exactly on the end
    // offset, 5.
    for (auto it = CodePoints(s).begin(); it != CodePoints(s).end(); ++it) {
        seen += *it;
        offsets.push_back(it.offset());
    }
    EXPECT_EQ(seen, U"a\u1EC7\uFFFD");
    EXPECT_EQ(offsets, (std::vector<size_t>{0, 1, 4}));
}

} // namespace
} // namespace engine
