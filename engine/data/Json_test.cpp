/*
 * Exercises parsing, compact writing, path lookup and the lenient getters, mostly through small
 * literal documents. Many cases pin down the boundary between a value that is read and one that
 * falls back, so the fallbacks are chosen to differ from what a successful read would give.
 */
#include "engine/data/Json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Records a failure that shows the text, then returns a null document so the calling test can
// carry on.
Json parsed(std::string_view text) {
    auto doc = parseJson(text);
    EXPECT_TRUE(doc.has_value()) << text;
    return doc.value_or(Json());
}

// Covers cut-off text, trailing characters, bad escapes, invalid UTF-8 and a number beyond the
// range of double. Each must give no document and a non-empty reason.
TEST(JsonTest, MalformedTextNeverThrows) {
    const char* bad[] = {"",           "{",         "{\"a\":}",  "[1,2",         "{\"a\":1}x", "nul",
                         "{'a':1}",    "\"\xFF\"",  "[1,]",      "{\"a\" 1}",    "\x00",       "01",
                         "{\"a\":1,}", "\"\\u12\"", "[\"\\x\"]", "1e99999999999"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_NO_THROW({ EXPECT_FALSE(parseJson(text, JsonParseOptions{}, &error).has_value()) << text; });
        EXPECT_FALSE(error.empty()) << text;
    }
    // Refused by the nesting limit, since counting stops at 257, one past the default of 256. The
    // 200 balanced levels below stay within it.
    std::string deep(100000, '[');
    EXPECT_FALSE(parseJson(deep).has_value());
    std::string nested = std::string(200, '[') + std::string(200, ']');
    EXPECT_TRUE(parseJson(nested).has_value());
}

TEST(JsonTest, KeepsMemberOrderAndWritesCompactly) {
    Json doc = parsed(R"({ "z": 1, "a": [3, 4], "m": {"y": null, "b": true} })");
    EXPECT_EQ(toCompactText(doc), R"({"z":1,"a":[3,4],"m":{"y":null,"b":true}})");

    // Assigning a member to a null value turns it into an object.
    Json list;
    list["list"] = Json::array({3, 4});
    EXPECT_EQ(toCompactText(list), R"({"list":[3,4]})");
    Json failure;
    failure["error"] = 1;
    failure["message"] = "500";
    EXPECT_EQ(toCompactText(failure), R"({"error":1,"message":"500"})");
    EXPECT_EQ(toCompactText(Json("Việt")), "\"Việt\"");                        // UTF-8 kept, not \u-escaped
    // Built in memory because the parser would reject the byte 0xFF; the writer puts U+FFFD, the
    // bytes EF BF BD, in its place.
    EXPECT_EQ(toCompactText(Json(std::string("a\xFF"))), "\"a\xEF\xBF\xBD\""); // never throws on bad bytes
    EXPECT_EQ(toCompactText(Json(0.1)), "0.1");
}

TEST(JsonTest, ParsedTextComesOutInNfc) {
    Json doc = parsed("{\"te\\u0302n\": \"Vie\\u0323\\u0302t\", \"list\": [\"o\\u031B\"]}");
    EXPECT_EQ(getText(doc, "tên"), "Việt");
    EXPECT_EQ(getText(doc, "list[0]"), "ơ");
    // With normalization off, the letter and its combining mark stay two code points.
    Json raw = parseJson("[\"o\\u031B\"]", JsonParseOptions{.toNfc = false}).value();
    EXPECT_EQ(raw[0].get<std::string>(), "o\u031B");
}

TEST(JsonTest, FindsByPathTellingMissingFromNull) {
    Json doc = parsed(R"({"data": {"image_unlock": "1", "none": null},
        "ad_creatives": [{"ad_creative_info": {"title": "Học vui", "icon_image": "x.png"}}],
        "a.b": 5, "grid": [[1, 2], [3, 4]]})");
    EXPECT_EQ(getText(doc, "ad_creatives[0].ad_creative_info.title"), "Học vui");
    EXPECT_EQ(getInt(doc, "data.image_unlock"), 1);
    EXPECT_EQ(getInt(doc, "grid[1][0]"), 3);
    EXPECT_EQ(getInt(parsed("[7, 8]"), "[1]"), 8);
    // The empty path takes no step, so the very address of the document comes back, not a copy.
    EXPECT_EQ(findPath(doc, ""), &doc);

    // A null member is found as a value, while a missing one gives nullptr; isNullOrMissing treats
    // the two alike.
    const Json* none = findPath(doc, "data.none");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->is_null());
    EXPECT_EQ(findPath(doc, "data.missing"), nullptr);
    EXPECT_TRUE(hasPath(doc, "data.none"));
    EXPECT_FALSE(hasPath(doc, "data.missing"));
    EXPECT_TRUE(isNullOrMissing(doc, "data.none"));
    EXPECT_TRUE(isNullOrMissing(doc, "data.missing"));
    EXPECT_FALSE(isNullOrMissing(doc, "data"));

    // A member name with a dot is reached by name, not by path.
    ASSERT_NE(findMember(doc, "a.b"), nullptr);
    // The path is split at the dot and looks for a member `a`, which does not exist.
    EXPECT_EQ(findPath(doc, "a.b"), nullptr);
    EXPECT_EQ(findMember(parsed("[1]"), "a"), nullptr);

    // Mixes malformed paths with well-formed ones that do not fit the document: index 5 is past
    // the end, `data` is no array, and `ad_creatives` is an array without members. The last index
    // overflows size_t.
    const char* broken[] = {"ad_creatives[",
                            "ad_creatives[]",
                            "ad_creatives[x]",
                            "ad_creatives[5]",
                            "ad_creatives[-1]",
                            "data..image_unlock",
                            "data.",
                            ".data",
                            "grid[0]x",
                            "data[0]",
                            "ad_creatives.title",
                            "ad_creatives[99999999999999999999999]"};
    for (const char* path : broken)
        EXPECT_EQ(findPath(doc, path), nullptr) << path;
}

TEST(JsonTest, LenientGettersReadWhatServersSend) {
    Json doc = parsed(R"({"s1": "1", "n1": 1, "f": false, "F": "False", "fl": "false", "t": "True", "b1": 1,
        "b0": 0, "id": 123456789012, "idText": "42", "neg": -3, "age": " 5 ", "ver": "1.2", "verNum": 1.2,
        "whole": 3.0, "half": 2.5, "big": 3000000000, "obj": {}, "nul": null, "arr": [1]})");
    // Integers come from text, with or without blanks around it, and from whole floats. 2.5 has a
    // fraction and 3000000000 exceeds the int maximum of 2147483647, so both give the fallback,
    // while getInt64 reads the latter.
    EXPECT_EQ(getInt(doc, "s1"), 1);
    EXPECT_EQ(getInt(doc, "n1"), 1);
    EXPECT_EQ(getInt(doc, "age"), 5);
    EXPECT_EQ(getInt(doc, "neg"), -3);
    EXPECT_EQ(getInt(doc, "whole"), 3);
    EXPECT_EQ(getInt(doc, "half", -1), -1);
    EXPECT_EQ(getInt(doc, "big", -1), -1);
    EXPECT_EQ(getInt64(doc, "big"), 3000000000);
    EXPECT_EQ(getInt(doc, "ver", -1), -1);
    EXPECT_EQ(getInt(doc, "missing", 9), 9);
    EXPECT_EQ(getInt(doc, "obj", 9), 9);
    // A boolean is neither a number nor text, so it does not count as 0.
    EXPECT_EQ(getInt(doc, "f", 9), 9);

    // Where false is expected the fallback is mostly true, so a value that was not read would show
    // up.
    EXPECT_FALSE(getBool(doc, "f", true));
    EXPECT_FALSE(getBool(doc, "F", true));
    EXPECT_FALSE(getBool(doc, "fl", true));
    EXPECT_TRUE(getBool(doc, "t"));
    EXPECT_TRUE(getBool(doc, "b1"));
    EXPECT_FALSE(getBool(doc, "b0", true));
    EXPECT_TRUE(getBool(doc, "s1"));
    EXPECT_FALSE(asBool(findPath(doc, "obj")).has_value());
    // Among numbers only 0 and 1 are truth values; -3 is not taken as true.
    EXPECT_FALSE(asBool(findPath(doc, "neg")).has_value());

    EXPECT_EQ(getText(doc, "id"), "123456789012");
    EXPECT_EQ(getText(doc, "idText"), "42");
    EXPECT_EQ(getText(doc, "neg"), "-3");
    // The text is the short form "1.2", not one padded with zeros.
    EXPECT_EQ(getText(doc, "verNum"), "1.2");
    EXPECT_EQ(getText(doc, "f"), "false");
    EXPECT_EQ(getText(doc, "nul", "none"), "none");
    EXPECT_EQ(getText(doc, "arr", "none"), "none");
    EXPECT_FALSE(asText(findPath(doc, "nul")).has_value());

    EXPECT_DOUBLE_EQ(getDouble(doc, "ver"), 1.2);
    EXPECT_DOUBLE_EQ(getDouble(doc, "verNum"), 1.2);
    EXPECT_FLOAT_EQ(getFloat(doc, "half"), 2.5f);
    // 1e300 parses as a double but does not fit a float, so the fallback of -1 is returned.
    EXPECT_FLOAT_EQ(getFloat(parsed(R"({"x":1e300})"), "x", -1), -1); // beyond float range
    // "True" reads as a boolean but is not numeric text.
    EXPECT_DOUBLE_EQ(getDouble(doc, "t", 7), 7);
}

} // namespace
} // namespace engine
