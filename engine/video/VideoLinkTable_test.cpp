/*
 * Checks how the link table fills, cleans and resolves entries, without a world or a player. Each
 * test sets up its own table and reads the results back through resolve().
 */
#include "engine/video/VideoLinkTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(VideoLinkTableTest, ContentEntriesTakeTheDefaultsForWhatTheyLeaveOut) {
    VideoLinkTable table;
    table.setDefaults({.readyAfter = 0.25, .duration = 7.0});
    // Each row holds a link, what content says of it and the ready time and duration expected. The
    // dead row shows neverReady winning over 2 s; in the bad row -3 and NaN become 0 and do not
    // fall back to 0.25 and 7.
    struct Case {
        const char* link;
        VideoLinkContent content;
        std::optional<double> readyAfter;
        double duration;
    } cases[] = {
        {"https://v/full", {1.0, false, 61.5, "Counting"}, 1.0, 61.5},
        {"https://v/bare", {}, 0.25, 7.0},
        {"https://v/dead", {2.0, true, std::nullopt, {}}, std::nullopt, 7.0},
        {"https://v/bad", {-3.0, false, NAN, {}}, 0.0, 0.0},
    };
    for (const auto& c : cases)
        table.setFromContent(c.link, c.content);
    for (const auto& c : cases) {
        VideoLinkInfo info = table.resolve(c.link);
        EXPECT_EQ(info.readyAfter, c.readyAfter) << c.link;
        EXPECT_EQ(info.duration, c.duration) << c.link;
    }
    EXPECT_EQ(table.resolve("https://v/full").title, "Counting");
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
    // Ignored without an error, so the size stays at the one link mapped above.
    table.set("", {1.0, 5.0, {}});
    EXPECT_EQ(table.size(), 1u) << "the empty link cannot be mapped";
    table.remove("https://v/a");
    EXPECT_TRUE(table.isEmpty("https://v/a"));
}

} // namespace
} // namespace engine
