/*
 * Checks number parsing, formatting and rounding against tables of inputs and limits. The locale
 * test runs one set of checks before and after a guard object switches the global locales to a
 * decimal comma, so a conversion that followed the locale would fail. The guard restores both
 * locales when the test ends, which keeps the other tests unaffected.
 */
#include "engine/text/Number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace engine {
namespace {

// Writes "," as the decimal mark, as a decimal-comma locale does for streams.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Switches the C and C++ global locales to decimal-comma ones for one test, restoring them afterwards.
class DecimalCommaLocale {
public:
    // The locale takes ownership of the facet, so nothing here deletes it. A locale built from a
    // custom facet has no name to hand to the C library, so the C locale is switched separately
    // below.
    DecimalCommaLocale()
        : oldCpp_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimal))) {
        // A null name only queries the current setting. The result is copied into a string because
        // later setlocale calls may overwrite the buffer it points to.
        oldC_ = std::setlocale(LC_ALL, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "vi_VN.UTF-8", "ru_RU.UTF-8"})
            if (std::setlocale(LC_ALL, name)) {
                // setlocale returns null and changes nothing for a locale that is not installed,
                // so the loop stops at the first one available.
                cLocale_ = true;
                break;
            }
    }
    ~DecimalCommaLocale() {
        std::setlocale(LC_ALL, oldC_.c_str());
        std::locale::global(oldCpp_);
    }
    bool hasCLocale() const { return cLocale_; }

private:
    std::locale oldCpp_;
    std::string oldC_;
    // Stays false when none of the names is installed; the C++ locale is switched all the same.
    bool cLocale_ = false;
};

TEST(NumberTest, FloatTextRoundTripsWithDotUnderAnyLocale) {
    const float values[] = {0.0f,
                            0.1f,
                            1.5f,
                            -2.0f,
                            3.14159f,
                            1e-7f,
                            123456.79f,
                            1e30f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min()};
    // Values must come back exactly equal, not just close, from the smallest denormal to the
    // largest float.
    auto check = [&] {
        EXPECT_EQ(floatToText(0.1f), "0.1");
        EXPECT_EQ(floatToText(1.5f), "1.5");
        EXPECT_EQ(floatToText(-2.0f), "-2");
        EXPECT_EQ(parseFloat("2.5"), 2.5f);
        for (float v : values)
            EXPECT_EQ(parseFloat(floatToText(v)), v) << floatToText(v);
    };
    check();
    DecimalCommaLocale comma;
    std::ostringstream probe;
    probe << 1.5;
    ASSERT_EQ(probe.str(), "1,5"); // the stream locale really is decimal-comma
    check();
    // The skip returns from the test here, yet the destructor of comma still restores the locales.
    if (!comma.hasCLocale())
        GTEST_SKIP() << "no decimal-comma C locale installed; checked the C++ locale only";
    ASSERT_EQ(std::localeconv()->decimal_point[0], ',');
    check();
}

TEST(NumberTest, ParseFloatGivesZeroForWhatIsNotANumber) {
    struct Case {
        const char* text;
        float expected;
    };
    // The rows expecting 0 are refusals: "1e99" is beyond the float range, "1,5" stops at the
    // comma and "+-1" has two signs.
    const Case cases[] = {
        {"1.25", 1.25f}, {" -0.5 ", -0.5f}, {"+3", 3.0f}, {"1e3", 1000.0f}, {".5", 0.5f},
        {"", 0},         {"abc", 0},        {"1,5", 0},   {"1.5x", 0},      {"--1", 0},
        {"+-1", 0},      {"1e99", 0},       {"+", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseFloat(c.text), c.expected) << c.text;
    EXPECT_FALSE(tryParseFloat("x").has_value());
    // 0.1 + 0.2 is not the double nearest to 0.3, and it takes all 17 digits to tell the two
    // apart.
    EXPECT_EQ(tryParseDouble("0.30000000000000004"), 0.30000000000000004);
    EXPECT_EQ(doubleToText(0.1 + 0.2), "0.30000000000000004");
}

TEST(NumberTest, ParseIntTakesSignsAndSurroundingBlanks) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // An empty {} expects no value. The smallest int is written as -2147483647 - 1 because
    // 2147483648 alone does not fit an int.
    const Case cases[] = {
        {"123456", 123456},
        {" 42 ", 42},
        {"\t-7\n", -7},
        {"+5", 5},
        {"007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"", {}},
        {"  ", {}},
        {"4 2", {}},
        {"1.0", {}},
        {"12a", {}},
        {"+-1", {}},
        {"--1", {}},
        {"+", {}},
        {"0x10", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseInt(c.text), c.expected) << c.text;
    // This is 2^53 + 1, which a double cannot hold, so parsing by way of double would end in 2.
    EXPECT_EQ(parseInt64("9007199254740993"), 9007199254740993LL);
}

TEST(NumberTest, FormatsMinutesAndSecondsWithTwoDigits) {
    EXPECT_EQ(formatMinutesSeconds(5, 9), "05 : 09");
    EXPECT_EQ(formatMinutesSeconds(0, 0), "00 : 00");
    EXPECT_EQ(formatMinutesSeconds(12, 59), "12 : 59");
    EXPECT_EQ(twoDigits(123), "123");
    EXPECT_EQ(twoDigits(-5), "-05");
    // The smallest int has no positive counterpart in int, so its sign must be removed in a wider
    // type.
    EXPECT_EQ(twoDigits(std::numeric_limits<int>::min()), "-2147483648");
}

TEST(NumberTest, RoundsHalvesToEven) {
    struct Case {
        double value;
        int expected;
    };
    // 0.49999999999999994 is the largest double below 0.5; adding 0.5 and rounding down would
    // wrongly give 1. The pair 254.5 and 255.5 shows halves going down to 254 and up to 256,
    // whichever neighbour is even.
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4, 2},
        {2.6, 3},
        {-2.6, -3},
        {0.49999999999999994, 0},
        {254.5, 254},
        {255.5, 256},
        {1e12, std::numeric_limits<int>::max()},
        {-1e12, std::numeric_limits<int>::min()},
        {NAN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;
}

} // namespace
} // namespace engine
