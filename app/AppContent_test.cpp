#include "app/AppContent.h"

#include <gtest/gtest.h>

#include "app/Options.h"
#include "engine/testing/FakeBundles.h"

namespace app {
namespace {

TEST(AppContentTest, ContentServerByOptionSettingsOrShippedContent) {
    engine::testing::TempDirectory shipped;
    engine::testing::TempDirectory other;
    const std::string shippedUrl = fileUrlOf(shipped.path());
    const std::string shippedServer = shippedUrl.substr(0, shippedUrl.size() - 1);
    kibo::ServerSettings builtIn;
    kibo::ServerSettings named;
    named.contentBaseUrl = "https://content.example.com";

    // Nothing asked: the shipped content serves its own bundles, unless the settings name a real server.
    auto places = resolveContent("", shipped.path(), builtIn);
    ASSERT_TRUE(places);
    EXPECT_EQ(places->dir, shipped.path());
    EXPECT_EQ(places->server, shippedServer);
    EXPECT_FALSE(places->server.ends_with('/'));
    places = resolveContent("", shipped.path(), named);
    EXPECT_EQ(places->server, "https://content.example.com");
    EXPECT_EQ(places->dir, shipped.path());
    EXPECT_EQ(resolveContent("", {}, builtIn)->server, "");

    // A directory or file URL is content and server at once.
    places = resolveContent(other.path().string(), shipped.path(), named);
    EXPECT_TRUE(std::filesystem::equivalent(places->dir, other.path()));
    const std::string otherUrl = fileUrlOf(other.path());
    EXPECT_EQ(places->server + "/", otherUrl);
    places = resolveContent(otherUrl, shipped.path(), named);
    EXPECT_EQ(places->server + "/", otherUrl);
    // A web server serves the bundles; the app's own files stay the shipped ones.
    places = resolveContent("http://127.0.0.1:8080/", shipped.path(), builtIn);
    EXPECT_EQ(places->server, "http://127.0.0.1:8080");
    EXPECT_EQ(places->dir, shipped.path());

    EXPECT_FALSE(resolveContent((other / "missing").string(), shipped.path(), builtIn));
}

TEST(AppContentTest, LessonOfGameCodes) {
    std::string error;
    auto lesson = lessonOf("B59,B60:2,INTRO_GAME", &error);
    ASSERT_TRUE(lesson) << error;
    using Entry = kibo::KiboLessonInfo::InfoCustomGame;
    EXPECT_EQ(lesson->lessonList, (std::vector<Entry>{{kibo::GAME_TYPE::B59, 1, true},
                                                      {kibo::GAME_TYPE::B60, 2, true},
                                                      {kibo::GAME_TYPE::INTRO_GAME, 1, true}}));
    for (const char* bad : {"", "b59", "B59,", "B59:0", "B59:x", "B59:2:3", "ZZ9"}) {
        error.clear();
        EXPECT_FALSE(lessonOf(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// The shipped congratulation: each animation's backdrop is a real picture and its sound a real clip; the
// cheering voices are the shipped ones.
TEST(AppContentTest, TheCongratulationTakesTheShippedBackdropsAndSounds) {
    const std::filesystem::path content =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
    const kibo::CongratContent placeholder = kibo::CongratContent::placeholder();
    const kibo::CongratContent c = congratContentFor(content);
    ASSERT_EQ(c.anims.size(), placeholder.anims.size());
    ASSERT_EQ(c.backgrounds.size(), c.anims.size());
    ASSERT_EQ(c.sounds.size(), c.anims.size());
    for (size_t i = 0; i < c.anims.size(); ++i) {
        SCOPED_TRACE(c.anims[i].name);
        ASSERT_TRUE(c.backgrounds[i]);
        EXPECT_TRUE(c.backgrounds[i]->image) << "no picture";
        ASSERT_TRUE(c.sounds[i]);
        EXPECT_TRUE(c.sounds[i]->path.ends_with(c.anims[i].name + ".wav")) << c.sounds[i]->path;
        EXPECT_GT(c.sounds[i]->length, 0);
    }
    ASSERT_EQ(c.engCheers.size(), 1u);
    EXPECT_EQ(c.engCheers[0]->name, "cheer-eng");

    // Without the content the placeholders stay.
    engine::testing::TempDirectory empty;
    const kibo::CongratContent bare = congratContentFor(empty.path());
    ASSERT_TRUE(bare.backgrounds[0]);
    EXPECT_FALSE(bare.backgrounds[0]->image);
    EXPECT_TRUE(bare.sounds[0]->path.empty());
}

// The shell's content is read once, the library's categories included, so every menu scene shares them.
TEST(AppContentTest, ShellContentReadOnceWithTheLibrary) {
    const kibo::ShellConfig config = shellConfigFor("content");
    ASSERT_TRUE(config.library);
    EXPECT_FALSE(config.library->categories.empty());
    EXPECT_TRUE(config.lessons.eng[0]);
}

} // namespace
} // namespace app
