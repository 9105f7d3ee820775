/*
 * Checks the text metrics against widths worked out by hand from the headless rule of half the
 * font size per code point. The cases cover mark-up, combining marks, newlines and malformed tags,
 * then the spans themselves, line heights, and a replaced measurer.
 */
#include "engine/render/TextMetrics.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct WidthCase {
    const char* text;
    float size;
    float width;
};

TEST(TextMetrics, HeadlessWidthsExcludeMarkupAndMeasureSizeSpans) {
    // Expected widths are written as advances times 0.5 times size. In the nested case, "a" at 1,
    // "b" at 6 and "c" at 2 give 0.5 + 3 + 1, which shows that closing the inner size returns to
    // the outer one.
    const WidthCase cases[] = {
        {"", 2, 0},
        {"abcd", 2, 4 * 0.5f * 2},
        {"ab  ", 1, 4 * 0.5f},                          // blanks count
        {"<color=#FF000000>ab</color>cd", 1, 4 * 0.5f}, // transparent letters keep their place
        {"<b>a</b><i>b</i>", 1, 2 * 0.5f},              // style tags take no room
        {"ab<size=0>.</size>", 1, 2 * 0.5f},            // a size-0 span is invisible
        {"a<size=4>bc</size>d", 1, 0.5f + 2 * 0.5f * 4 + 0.5f},
        {"<size=50%>ab</size>", 2, 2 * 0.5f * 1},
        {"a<size=2><size=6>b</size>c</size>", 1, 0.5f + 3 + 1},
        {"Vi\xe1\xbb\x87t", 1, 4 * 0.5f},      // "Việt": precomposed letter is one code point
        {"Vie\xcc\xa3\xcc\x82t", 1, 4 * 0.5f}, // decomposed marks advance nothing
        {"ab\ncdef\nx", 1, 4 * 0.5f},          // widest line
        {"a<unknown>b", 1, 11 * 0.5f},         // unknown tags are literal
        {"a<size=x>b", 1, 10 * 0.5f},          // malformed tags are literal
        {"a < b", 1, 5 * 0.5f},
        {"a</size>b", 1, 9 * 0.5f}, // closing without opening is literal
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(measureTextWidth(c.text, c.size), c.width) << c.text;
}

TEST(TextMetrics, ParsesSpansWithOverrides) {
    const auto spans = parseRichText("a<color=#00FF0080>b<size=3>c</size></color>d");
    // The two closing tags in a row have no text between them, and empty text makes no span.
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0], (TextSpan{"a", std::nullopt, std::nullopt, false, false}));
    EXPECT_EQ(spans[1].text, "b");
    ASSERT_TRUE(spans[1].color);
    EXPECT_FLOAT_EQ(spans[1].color->g, 1);
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_FLOAT_EQ(spans[1].color->a, 128 / 255.0f);
    EXPECT_EQ(spans[2].text, "c");
    EXPECT_EQ(spans[2].size, 3.0f);
    // The colour stays open around the size tag, so both spans carry it.
    EXPECT_EQ(spans[2].color, spans[1].color);
    EXPECT_EQ(spans[3], (TextSpan{"d", std::nullopt, std::nullopt, false, false}));
    EXPECT_EQ(stripRichText("<color=red>x</color><size=2>y</size>"), "xy");
    // Bold and italic split spans and nest.
    const auto styled = parseRichText("a<b>b<i>c</i></b><i>d</i>");
    ASSERT_EQ(styled.size(), 4u);
    EXPECT_EQ(styled[0], (TextSpan{"a", std::nullopt, std::nullopt, false, false}));
    EXPECT_EQ(styled[1], (TextSpan{"b", std::nullopt, std::nullopt, true, false}));
    EXPECT_EQ(styled[2], (TextSpan{"c", std::nullopt, std::nullopt, true, true}));
    EXPECT_EQ(styled[3], (TextSpan{"d", std::nullopt, std::nullopt, false, true}));
}

TEST(TextMetrics, ExtentCountsLinesAtTheirLargestSize) {
    const auto ext = measureText("ab\n<size=3>c</size>d", {.fontSize = 2});
    EXPECT_EQ(ext.lines, 2);
    // The second line is the wider: "c" at 3 gives 1.5 and "d" at 2 gives 1, against 2 for "ab".
    EXPECT_FLOAT_EQ(ext.width, 0.5f * 3 + 0.5f * 2);
    // The "d" at size 2 does not lower its line, which keeps the height of the larger "c".
    EXPECT_FLOAT_EQ(ext.height, lineHeight(2) + lineHeight(3));
    // Without rich text the tags are letters.
    EXPECT_FLOAT_EQ(measureText("<b>a</b>", {.fontSize = 1, .richText = false}).width, 8 * 0.5f);
}

TEST(TextMetrics, PluggableMeasurerReplacesHeadlessMetrics) {
    // Counts a full size per byte, twice the headless advance for these letters, so the result
    // shows which measurer ran.
    setTextMeasurer([](std::string_view run, float size, std::string_view) {
        return static_cast<float>(run.size()) * size;
    });
    EXPECT_FLOAT_EQ(measureTextWidth("<size=2>ab</size>c", 1), 2 * 2 + 1);
    // The measurer outlives the test, so it has to be cleared or later tests in the process would
    // use it.
    setTextMeasurer({});
    EXPECT_FLOAT_EQ(measureTextWidth("abc", 1), 1.5f);
}

} // namespace
} // namespace engine
