/*
 * Checks both ways by which video links reach the table: a fetch that goes through the wrapping
 * source, and a scan of a cache directory laid out on disk. Both tests build their bundles with
 * the same helper, which puts two links into each, so a mapped bundle accounts for two entries.
 */
#include "app/BundleVideos.h"

#include <gtest/gtest.h>

#include "engine/content/BundleCache.h"
#include "engine/testing/FakeBundles.h"
#include "engine/testing/TestWorld.h"
#include "engine/video/VideoSystem.h"

namespace app {
namespace {

using engine::testing::FakeBundle;

// Covers both shapes of entry: one with a ready time and a duration, one with neither, so a test
// can see which value falls back to a default.
FakeBundle bundleWithVideos(const std::string& name, const std::string& link) {
    FakeBundle b(name);
    b.text("note", "hello");
    b.video({link + "/ready", 1.5, false, 12.0});
    b.video({link + "/never", std::nullopt, true, std::nullopt});
    return b;
}

TEST(BundleVideosTest, FetchedBundlesTeachTheirLinksBeforeTheLoadCompletes) {
    engine::testing::TestWorld world;
    engine::testing::TempDirectory cache;
    auto fake = std::make_shared<engine::testing::FakeBundleSource>();
    fake->add("file:///content/g-a1", bundleWithVideos("g-a1", "https://video.example/a1"));
    auto& bundles = world.system<engine::BundleCache>();
    engine::BundleCacheOptions options;
    options.root = cache.path();
    options.baseUrl = "file:///content/";
    bundles.setOptions(options);
    bundles.setSource(std::make_shared<VideoLinkSource>(fake, world));
    const engine::VideoLinkTable& links = world.system<engine::VideoSystem>().links();

    // Worked out inside the callback, so it stays false if the links arrive only after the load
    // has reported its result.
    bool mappedAtCallback = false;
    bundles.load(nullptr, "g-a1", [&](engine::BundleResult r) {
        mappedAtCallback = r.isOk() && links.find("https://video.example/a1/ready");
    });
    // The fake source was given no such bundle; its load must still call back, whatever the
    // result.
    bool missingDone = false;
    bundles.load(nullptr, "g-missing", [&](engine::BundleResult) { missingDone = true; });
    ASSERT_TRUE(world.runUntil([&] { return mappedAtCallback && missingDone; }, 2));

    const engine::VideoLinkInfo ready = links.resolve("https://video.example/a1/ready");
    EXPECT_EQ(ready.readyAfter, 1.5);
    EXPECT_EQ(ready.duration, 12.0);
    const engine::VideoLinkInfo never = links.resolve("https://video.example/a1/never");
    EXPECT_FALSE(never.readyAfter.has_value());
    EXPECT_EQ(never.duration, engine::kDefaultVideoDuration);
    EXPECT_EQ(links.size(), 2u);
}

TEST(BundleVideosTest, CachedBundlesOfThisVersionOnly) {
    engine::testing::TempDirectory root;
    const engine::BundleVersion now = engine::BundleVersion::fromText("1.2.0");
    const engine::BundleVersion old = engine::BundleVersion::fromText("1.1.0");
    // The cache's layout: <root>/<name>/<version hex>/.
    auto place = [&](const std::string& name, engine::BundleVersion v, const std::string& link) {
        // The leading dot keeps this work directory out of the scan should it remain in the root.
        const std::filesystem::path written =
            engine::testing::writeFakeBundle(root / ".written", bundleWithVideos("g-any", link));
        std::filesystem::create_directories(root / name);
        std::filesystem::rename(written, root / name / v.hex());
    };
    place("g-a1", now, "https://video.example/now");
    place("g-b59", old, "https://video.example/old");
    // The staging area is no cached bundle, even where its layout looks like one.
    place(".partial", now, "https://video.example/partial");

    engine::VideoLinkTable table;
    // The 2 are the links of g-a1 alone: g-b59 has only the old version, and .partial is skipped
    // for its dot.
    EXPECT_EQ(mapCachedVideoLinks(table, root.path(), now), 2);
    EXPECT_TRUE(table.find("https://video.example/now/ready"));
    EXPECT_FALSE(table.find("https://video.example/old/ready"));
    EXPECT_FALSE(table.find("https://video.example/partial/ready"));
    // A root that does not exist counts as empty.
    EXPECT_EQ(mapCachedVideoLinks(table, root / "nothing-here", now), 0);
}

} // namespace
} // namespace app
