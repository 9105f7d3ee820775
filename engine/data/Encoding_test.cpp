/*
 * Checks digests, identifiers and text encodings against fixed expected strings, and by round
 * trips or shape where the output varies. The non-ASCII samples show that the functions work on
 * the UTF-8 bytes and not on characters.
 */
#include "engine/data/Encoding.h"
#include "engine/data/Hash.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(HashTest, Md5OfKnownInputs) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(md5Hex("Tiếng Việt"), "ad35b2da797ec3aa7781782676b0fc8a"); // digest of the UTF-8 bytes
    EXPECT_EQ(md5Hex("Bài 1_42_medal"), "8314111833b0e1e6fb4f937dcd400cee");
}

TEST(HashTest, GuidHasVersionFourShapeAndVaries) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string g = newGuid();
        ASSERT_EQ(g.size(), 36u);
        for (size_t k = 0; k < g.size(); ++k) {
            if (k == 8 || k == 13 || k == 18 || k == 23)
                EXPECT_EQ(g[k], '-') << g;
            else
                EXPECT_TRUE((g[k] >= '0' && g[k] <= '9') || (g[k] >= 'a' && g[k] <= 'f')) << g;
        }
        // Index 14 is the high digit of byte 6, which holds the version. Index 19 is the high
        // digit of byte 8, whose top bits are 10, leaving 8, 9, a or b.
        EXPECT_EQ(g[14], '4') << g;
        EXPECT_NE(std::string("89ab").find(g[19]), std::string::npos) << g;
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(EncodingTest, Base64RoundTripsAndRejectsForeignText) {
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<uint8_t>(i);
    // The growing step gives lengths 0, 1, 2, 3, 5, 7, 10 and so on, which covers every remainder
    // modulo 3 and so every form of padding.
    for (size_t n = 0; n <= all.size(); n += 1 + n / 3) {
        std::vector<uint8_t> bytes(all.begin(), all.begin() + static_cast<long>(n));
        std::string text = base64Encode(bytes);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(base64Decode(text), bytes) << text;
    }
    EXPECT_EQ(base64Encode(std::string_view("")), "");
    EXPECT_EQ(base64Encode(std::string_view("f")), "Zg==");
    EXPECT_EQ(base64Encode(std::string_view("fo")), "Zm8=");
    EXPECT_EQ(base64Encode(std::string_view("foo")), "Zm9v");
    // The first byte is above 0x7F and would spoil the result if it were sign-extended.
    EXPECT_EQ(base64Encode(std::string_view("\x89PNG")), "iVBORw==");
    EXPECT_EQ(base64Decode("Zm8"), (std::vector<uint8_t>{'f', 'o'}));
    // "Zm9v!", "Z", "Zg===" and "Zm9v\n" fail on their length, one more than a multiple of four.
    // "Zm=v" has "=" inside, and in "Zh==" the unused low bits of "h" are not zero.
    for (const char* bad : {"Zm9v!", "Z", "Zg===", "Zm=v", "Zh==", "Zm9v\n"})
        EXPECT_FALSE(base64Decode(bad).has_value()) << bad;
}

TEST(EncodingTest, FormEncodesUtf8Bytes) {
    struct Case {
        std::string text, encoded;
    };
    const Case cases[] = {
        {"Tiếng Việt", "Ti%E1%BA%BFng+Vi%E1%BB%87t"},
        {"Hỗ trợ ứng dụng Kibo", "H%E1%BB%97+tr%E1%BB%A3+%E1%BB%A9ng+d%E1%BB%A5ng+Kibo"},
        {"a+b=c&d", "a%2Bb%3Dc%26d"},
        {"~*-._!'()", "%7E*-._%21%27%28%29"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(urlFormEncode(c.text), c.encoded) << c.text;
    // A field with an empty name and value is not skipped; it adds the final "&=".
    EXPECT_EQ(formBody({{"phone", "0912 345"}, {"name", "Việt"}, {"otp", "1234"}, {"", ""}}),
              "phone=0912+345&name=Vi%E1%BB%87t&otp=1234&=");
    EXPECT_EQ(formBody({}), "");
}

TEST(EncodingTest, MyEscapeUrlUsesPercentTwentyAndCrLf) {
    EXPECT_EQ(myEscapeURL("Chào bạn\r\nTrân trọng."),
              "Ch%C3%A0o%20b%E1%BA%A1n%0D%0ATr%C3%A2n%20tr%E1%BB%8Dng.");
    EXPECT_EQ(myEscapeURL("1+1 = 2"), "1%2B1%20%3D%202"); // a written "+" is not a blank
    EXPECT_EQ(myEscapeURL("Kibo App Support"), "Kibo%20App%20Support");
}

} // namespace
} // namespace engine
