#include "engine/video/VideoLinkTable.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

TEST(VideoLinkTableTest, ReadsContentInBothFormsAndSkipsMalformedEntries) {
    VideoLinkTable table;
    table.setDefaults({.readyAfter = 0.25, .duration = 7.0});
    Json byLink = Json::parse(R"({
        "https://v/a": {"duration": 61.5, "readyAfter": 1, "title": "Counting"},
        "https://v/b": 12,
        "https://v/c": {"readyAfter": null},
        "https://v/d": {"readyAfter": "never", "duration": 3},
        "https://v/e": {"duration": "long"},
        "https://v/f": {"duration": -4},
        "": {"duration": 5},
        "https://v/g": [1, 2]
    })");
    EXPECT_EQ(table.read(byLink), 5);
    Json list = Json::parse(R"([
        {"link": "https://v/h", "duration": 9},
        {"duration": 9},
        {"link": 5, "duration": 9},
        "https://v/i"
    ])");
    EXPECT_EQ(table.read(list), 1);
    EXPECT_EQ(table.read(Json("text")), 0);

    struct Expect {
        const char* link;
        std::optional<double> readyAfter;
        double duration;
    } expects[] = {
        {"https://v/a", 1.0, 61.5},         {"https://v/b", 0.25, 12.0},       {"https://v/c", std::nullopt, 7.0},
        {"https://v/d", std::nullopt, 3.0}, {"https://v/f", 0.25, 0.0},        {"https://v/h", 0.25, 9.0},
    };
    for (const auto& e : expects) {
        const VideoLinkInfo* info = table.find(e.link);
        ASSERT_TRUE(info) << e.link;
        EXPECT_EQ(info->readyAfter, e.readyAfter) << e.link;
        EXPECT_EQ(info->duration, e.duration) << e.link;
    }
    EXPECT_EQ(table.find("https://v/a")->title, "Counting");
    EXPECT_FALSE(table.find("https://v/e"));
    EXPECT_FALSE(table.find("https://v/g"));
    EXPECT_EQ(table.size(), 6u);
}

TEST(VideoLinkTableTest, UnmappedAndEmptyLinksResolveToTheEmptyVideo) {
    VideoLinkTable table;
    table.set("https://v/a", {});
    EXPECT_EQ(table.resolve("https://v/a").duration, 10.0);
    EXPECT_EQ(table.resolve("https://v/a").readyAfter, 0.5);
    for (const char* link : {"", "https://v/unknown"}) {
        EXPECT_TRUE(table.isEmpty(link));
        EXPECT_EQ(table.resolve(link).duration, 0.0);
        EXPECT_EQ(table.resolve(link).readyAfter, 0.0);
    }
    table.set("", {1.0, 5.0, {}});
    EXPECT_EQ(table.size(), 1u) << "the empty link cannot be mapped";
    table.remove("https://v/a");
    EXPECT_TRUE(table.isEmpty("https://v/a"));
}

} // namespace
} // namespace engine
