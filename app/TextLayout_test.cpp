#include "app/TextLayout.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using engine::TextAlign;
using engine::TextSpan;
using engine::TextVerticalAlign;

// Fixed metrics: every byte advances half the size, a line is the size high, the baseline 0.8 below its top.
FontMetrics fixedMetrics() {
    FontMetrics m;
    m.width = [](std::string_view run, float size) { return static_cast<float>(run.size()) * size / 2; };
    m.lineHeight = [](float size) { return size; };
    m.ascent = [](float size) { return size * 0.8f; };
    return m;
}

std::vector<TextSpan> plain(std::string text) {
    return {{std::move(text), std::nullopt, std::nullopt}};
}

std::vector<std::string> lineTexts(const TextBlock& b) {
    std::vector<std::string> lines(b.lines.size());
    for (const TextRun& r : b.runs)
        lines[static_cast<size_t>(r.line)] += r.text;
    return lines;
}

TEST(TextLayoutTest, AlignsLinesInTheBox) {
    struct Case {
        TextAlign h;
        TextVerticalAlign v;
        float firstX, secondX, top;
    };
    // Box 100 x 50, size 10: "abcd" is 20 wide, "ab" 10; two lines are 20 high.
    const Case cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, 0, 0, 0},
        {TextAlign::Center, TextVerticalAlign::Middle, 40, 45, 15},
        {TextAlign::Right, TextVerticalAlign::Bottom, 80, 90, 30},
    };
    for (const Case& c : cases) {
        TextBlockStyle style{
            .fontSize = 10, .align = c.h, .verticalAlign = c.v, .boxWidth = 100, .boxHeight = 50};
        const TextBlock b = layoutText(plain("abcd\nab"), style, fixedMetrics());
        ASSERT_EQ(b.runs.size(), 2u);
        EXPECT_FLOAT_EQ(b.runs[0].x, c.firstX);
        EXPECT_FLOAT_EQ(b.runs[1].x, c.secondX);
        EXPECT_FLOAT_EQ(b.runs[0].top, c.top);
        EXPECT_FLOAT_EQ(b.runs[1].top, c.top + 10);
        EXPECT_FLOAT_EQ(b.width, 20);
        EXPECT_FLOAT_EQ(b.height, 20);
    }
}

TEST(TextLayoutTest, WrapsAtBlanksAndDropsTheBlanksAtBreaks) {
    // 60 wide at size 10 holds 12 characters.
    TextBlockStyle style{
        .fontSize = 10, .align = TextAlign::Left, .boxWidth = 60, .boxHeight = 100, .wrap = true};
    EXPECT_EQ(lineTexts(layoutText(plain("one two three four"), style, fixedMetrics())),
              (std::vector<std::string>{"one two", "three four"}));
    // A word longer than the box stays whole on its own line.
    EXPECT_EQ(lineTexts(layoutText(plain("a enormouslylongword b"), style, fixedMetrics())),
              (std::vector<std::string>{"a", "enormouslylongword", "b"}));
    // Exactly the box's width still fits; newlines always break.
    EXPECT_EQ(lineTexts(layoutText(plain("abcdef ghijk\nxy"), style, fixedMetrics())),
              (std::vector<std::string>{"abcdef ghijk", "xy"}));
    style.wrap = false;
    EXPECT_EQ(lineTexts(layoutText(plain("one two three four"), style, fixedMetrics())),
              (std::vector<std::string>{"one two three four"}));
}

TEST(TextLayoutTest, StyledSpansKeepTheirSizeColourAndBaseline) {
    const engine::Color red{1, 0, 0, 1};
    // "ab" at 10, then "CD" at 20 in red; a word split across spans wraps as one word.
    const std::vector<TextSpan> spans = {{"x ab", std::nullopt, std::nullopt}, {"CD", 20.0f, red}};
    TextBlockStyle style{
        .fontSize = 10, .align = TextAlign::Left, .boxWidth = 30, .boxHeight = 100, .wrap = true};
    const TextBlock b = layoutText(spans, style, fixedMetrics());
    ASSERT_EQ(lineTexts(b), (std::vector<std::string>{"x", "abCD"}));
    ASSERT_EQ(b.runs.size(), 3u);
    const TextRun& small = b.runs[1];
    const TextRun& big = b.runs[2];
    EXPECT_EQ(small.text, "ab");
    EXPECT_FLOAT_EQ(big.x, small.width);
    EXPECT_FLOAT_EQ(big.size, 20);
    EXPECT_EQ(big.color, red);
    EXPECT_FALSE(small.color.has_value());
    // Baselines meet: the smaller run starts lower by the difference of the ascents.
    EXPECT_FLOAT_EQ(small.top + 8, big.top + 16);
    // The second line is as high as its largest run.
    EXPECT_FLOAT_EQ(b.lines[1].height, 20);
    EXPECT_FLOAT_EQ(b.height, 30);
}

TEST(TextLayoutTest, EmptyLinesKeepTheirHeight) {
    TextBlockStyle style{
        .fontSize = 10, .verticalAlign = TextVerticalAlign::Top, .boxWidth = 100, .boxHeight = 100};
    const TextBlock b = layoutText(plain("a\n\nb"), style, fixedMetrics());
    ASSERT_EQ(b.lines.size(), 3u);
    EXPECT_FLOAT_EQ(b.runs.back().top, 20);
    EXPECT_FLOAT_EQ(layoutText({}, style, fixedMetrics()).height, 10);
}

} // namespace
} // namespace app
