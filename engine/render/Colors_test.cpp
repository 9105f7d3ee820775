/*
 * Pins down the rounding, tolerance and text formats of the colour helpers with exact expected
 * values. The cases sit on the edges where a change would show first: halves in rounding,
 * differences just either side of the tolerance, and malformed hex.
 */
#include "engine/render/Colors.h"

#include <clocale>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Colors, ChannelToByteClampsAndRoundsHalfToEven) {
    struct Case {
        float in;
        int out;
    };
    const Case cases[] = {
        {0, 0},          {1, 255},          {-0.5f, 0}, {2, 255}, {0.5f, 128}, // 127.5 -> 128 (even)
        {1.5f / 255, 2},                                                       // 1.5 -> 2
        {2.5f / 255, 2},                                                       // 2.5 -> 2
        {0.2f, 51},      {0.4980392f, 127},
    };
    for (const Case& c : cases)
        EXPECT_EQ(channelToByte(c.in), c.out) << c.in;
    EXPECT_EQ(toColor32({1, 0, 0.5f, 1}), (Color32{255, 0, 128, 255}));
    // Bytes survive the trip through floats, since rounding absorbs the small error of dividing by
    // 255.
    EXPECT_EQ(toColor32(fromColor32({90, 125, 150, 7})), (Color32{90, 125, 150, 7}));
}

TEST(Colors, EqualityUsesSquaredDifferenceSum) {
    const Color a{0.2f, 0.4f, 0.6f, 1};
    EXPECT_TRUE(colorsEqual(a, a));
    EXPECT_TRUE(colorsEqual(a, {0.2f + 5e-6f, 0.4f, 0.6f, 1}));  // 2.5e-11 < 1e-10
    EXPECT_FALSE(colorsEqual(a, {0.2f + 2e-5f, 0.4f, 0.6f, 1})); // 4e-10
    // An alpha change of 0.01 squares to about 1e-4: far above the default tolerance, yet below
    // the 1e-3 passed next.
    EXPECT_FALSE(colorsEqual(a, a.withAlpha(0.99f)));
    EXPECT_TRUE(colorsEqual(a, a.withAlpha(0.99f), 1e-3f));
}

TEST(Colors, TextFormHasThreeDecimalsWhateverTheLocale) {
    EXPECT_EQ(colorToText({1, 0, 0, 1}), "RGBA(1.000, 0.000, 0.000, 1.000)");
    EXPECT_EQ(colorToText({0.12345f, 0.5f, 0.0005f, 0.9996f}), "RGBA(0.123, 0.500, 0.001, 1.000)");
    // Copied into a string because a later setlocale call may overwrite the returned buffer.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale returns null for a locale that is not installed; with neither present, this check
    // is skipped.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
        EXPECT_EQ(colorToText({0.25f, 0.5f, 0.75f, 1}), "RGBA(0.250, 0.500, 0.750, 1.000)");
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Colors, HexFormsRoundTrip) {
    EXPECT_EQ(colorToHex({1, 0, 0.5f, 0}), "FF008000");
    const auto c = parseHtmlColor("#FF008000");
    ASSERT_TRUE(c);
    EXPECT_EQ(colorToHex(*c), "FF008000");
    EXPECT_EQ(parseHtmlColor("#00ff00"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(parseHtmlColor("White"), Color::white());
    // Five digits fail the length test, before any digit is read.
    EXPECT_FALSE(parseHtmlColor("#12345"));
    EXPECT_FALSE(parseHtmlColor("#GG0000"));
    EXPECT_FALSE(parseHtmlColor("nocolour"));
}

} // namespace
} // namespace engine
