/*
 * Checks the text helpers and the e-mail check on Vietnamese and other samples, including
 * decomposed letters, malformed bytes and empty text. Expected strings are compared byte for byte,
 * so composed and decomposed spellings of the same word count as different except where a test
 * compares through equalsIgnoreCase. Code point and UTF-16 counts back up the normal form results.
 */
#include "engine/text/Email.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextTest, CaseMappingCoversVietnameseAndLatinRanges) {
    struct Case {
        std::string upper, lower;
    };
    const Case cases[] = {
        {"Ơ", "ơ"},         {"Ư", "ư"},
        {"Đ", "đ"},         {"Ạ", "ạ"},
        {"Ỹ", "ỹ"},         {"Ệ", "ệ"},
        {"Ắ", "ắ"},         {"Ổ", "ổ"},
        {"Ữ", "ữ"},         {"Ỵ", "ỵ"},
        {"À", "à"},         {"Ñ", "ñ"},
        {"Ǎ", "ǎ"},         {"Ł", "ł"},
        {"Ő", "ő"},         {"TIẾNG VIỆT", "tiếng việt"},
        {"ĐƯỜNG", "đường"}, {"ABC-123", "abc-123"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toLower(c.upper), c.lower) << c.upper;
        EXPECT_EQ(toUpper(c.lower), c.upper) << c.lower;
        EXPECT_TRUE(equalsIgnoreCase(c.upper, c.lower)) << c.upper;
    }
    // The whole Latin Extended Additional block used by Vietnamese pairs upper at even, lower at odd.
    for (char32_t up = 0x1EA0; up <= 0x1EF8; up += 2) {
        // The first pair is U+1EA0 "Ạ" and U+1EA1 "ạ", the last U+1EF8 "Ỹ" and U+1EF9 "ỹ".
        EXPECT_EQ(toLower(toUtf8(up)), toUtf8(up + 1)) << std::hex << static_cast<uint32_t>(up);
        EXPECT_EQ(toUpper(toUtf8(up + 1)), toUtf8(up));
    }
    // No locale-specific dotless i: mapping is the same on every machine.
    EXPECT_EQ(toUpper("i"), "I");
    EXPECT_EQ(toLower("I"), "i");
}

TEST(TextTest, CapitalizeAndCompareIgnoringCase) {
    EXPECT_EQ(capitalizeFirst("đường đi"), "Đường đi");
    EXPECT_EQ(capitalizeFirst("ổi"), "Ổi");
    // The rest keeps its case; lowering it would give "Abc".
    EXPECT_EQ(capitalizeFirst("aBC"), "ABC");
    EXPECT_EQ(capitalizeFirst(""), "");
    EXPECT_TRUE(equalsIgnoreCase("PNG", "png"));
    EXPECT_TRUE(equalsIgnoreCase("Lesson_Set", "lesson_set"));
    EXPECT_FALSE(equalsIgnoreCase("png", "jpg"));
    EXPECT_FALSE(equalsIgnoreCase("a", "ab"));
    // The horn makes a different letter, not a difference of case or normal form.
    EXPECT_FALSE(equalsIgnoreCase("ơ", "o"));
    EXPECT_TRUE(equalsIgnoreCase("VIỆT", "vie\u0323\u0302t")); // normal forms differ too
}

TEST(TextTest, NfcComposesOneCodePointPerVietnameseLetter) {
    struct Case {
        std::string decomposed, composed;
        int letters;
    };
    // The dot below (U+0323) sorts before the circumflex (U+0302) in canonical order, so both
    // spellings of "Việt" end in the same bytes.
    const Case cases[] = {
        {"Vie\u0323\u0302t", "Việt", 4},
        {"Vie\u0302\u0323t", "Việt", 4}, // marks in the other order are reordered canonically
        {"Tie\u0302\u0301ng", "Tiếng", 5},
        {"D\u0323a\u0306\u0301", "\u1E0C\u1EAF", 2},
        {"u\u031B\u0300", "ừ", 1},
        {"plain ascii", "plain ascii", 11},
    };
    for (const auto& c : cases) {
        std::string nfc = toNfc(c.decomposed);
        EXPECT_EQ(nfc, c.composed);
        EXPECT_EQ(codePointCount(nfc), c.letters);
        // These characters all lie below U+10000, so each takes one UTF-16 unit.
        EXPECT_EQ(utf16Length(nfc), c.letters);
        EXPECT_TRUE(isNfc(nfc));
        EXPECT_EQ(toNfc(nfc), nfc);
    }
    // Here the marks are separate, six code points for four letters.
    EXPECT_FALSE(isNfc("Vie\u0323\u0302t"));
    EXPECT_EQ(toNfc("a\xFF"), "a\uFFFD");
}

TEST(TextTest, SplitsKeepingOrDroppingEmptyPieces) {
    using V = std::vector<std::string>;
    // Three separators give four pieces, the last one empty because the text ends in a comma.
    EXPECT_EQ(split("a,,b,", ","), (V{"a", "", "b", ""}));
    EXPECT_EQ(split("a,,b,", ",", false), (V{"a", "b"}));
    EXPECT_EQ(split(" con mèo , con chó", ","), (V{" con mèo ", " con chó"}));
    EXPECT_EQ(split("ba_con_gà", "_"), (V{"ba", "con", "gà"}));
    // Empty text still holds one piece, the empty one, unless empty pieces are dropped.
    EXPECT_EQ(split("", ","), (V{""}));
    EXPECT_EQ(split("", ",", false), (V{}));
    EXPECT_EQ(split("a::b", "::"), (V{"a", "b"}));
    EXPECT_EQ(split("abc", ""), (V{"abc"}));
    // The no-break space U+00A0 separates words just like a tab or a line break.
    EXPECT_EQ(splitBlanks("  một\thai \n ba\u00A0bốn "), (V{"một", "hai", "ba", "bốn"}));
    EXPECT_EQ(splitBlanks(" \t "), (V{}));
}

TEST(TextTest, TrimsAndReplaces) {
    EXPECT_EQ(trim("  bé ngoan \t\n"), "bé ngoan");
    // These blanks take two or three bytes each, so trimming byte by byte would miss them.
    EXPECT_EQ(trim("\u00A0\u3000x\u2003"), "x");
    EXPECT_EQ(trim("   "), "");
    // The last letter must keep all three of its bytes.
    EXPECT_EQ(trim("ệ"), "ệ");
    // Both matches are replaced and the digits between them kept: "0", "912", "0".
    EXPECT_EQ(replaceAll("+84912+84", "+84", "0"), "09120");
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceAll("x", "x", ""), "");
}

TEST(TextTest, EmailCheckAcceptsLettersOfAnyScript) {
    struct Case {
        std::string text;
        bool valid;
    };
    // Each dot after the @ must be followed by two or three word characters, so "co.uk" passes as
    // two groups, while "c" is too short and "comm" and "việt" are too long. The trailing space
    // fails because the pattern has to cover the whole text.
    const Case cases[] = {
        {"be.ngoan@gmail.com", true},
        {"nguyễn.văn-an@gmail.com", true},
        {"lê@trường.vn", true},
        {"le\u0302@truo\u031B\u0300ng.vn", true}, // decomposed marks are word characters too
        {"an_1@mail.co.uk", true},
        {"an@gmail.c", false},
        {"an@gmail.comm", false},
        {"an@gmail.việt", false},
        {"an gmail.com", false},
        {"@gmail.com", false},
        {"an@@gmail.com", false},
        {"an@gmail..com", false},
        {"an@gmail.com ", false},
        {"", false},
        {"a\xFF@b.cd", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidEmail(c.text), c.valid) << c.text;
}

} // namespace
} // namespace engine
