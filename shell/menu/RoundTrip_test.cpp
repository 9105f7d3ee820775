// The app from its start at the splash to a finished lesson and back on the lesson map.
#include <gtest/gtest.h>

#include "engine/data/Image.h"
#include "engine/testing/FakeHttp.h"
#include "engine/testing/Pointer.h"
#include "framework/core/PrefsExtra.h"
#include "framework/testing/LessonHarness.h"
#include "shell/menu/MenuTest.h"
#include "shell/rewards/RewardStikerScript.h"
#include "shell/server/APIString.h"

namespace kibo::menutest {
namespace {

using Entry = KiboLessonInfo::InfoCustomGame;

// Serves three times: as the picture named in the album reply, as the request the fake client
// answers with the image, and as the sprite name expected on the presented sticker.
constexpr const char* kStickerUrl = "https://pictures.example/stickers/b2.png";

// Seven lessons of two probe games each.
std::shared_ptr<const KiboLessonInfo> probeLessons() {
    // The number of lessons shows up as the total in the map's count, "0/7", and the two entries
    // per lesson as the two games the harness has seen after one lesson.
    auto set = std::make_shared<KiboLessonInfo>();
    set->label = "probe lessons";
    for (int i = 0; i < 7; ++i) {
        KiboLessonInfo::Lesson lesson;
        lesson.name = "Lesson " + std::to_string(i + 1);
        lesson.lessonList = {Entry(GAME_TYPE::A1, 1, false), Entry(GAME_TYPE::B11, 1, false)};
        set->lessonList.push_back(lesson);
    }
    return set;
}

// Runs the real splash and menu scenes in the lesson harness, with probe games in place of real
// ones and canned server replies.
class RoundTrip : public ::testing::Test {
protected:
    // The order matters at the end: replies, preferences and config have to be complete before the
    // scenes are registered and the app starts.
    RoundTrip() : h(testing::LessonHarnessOptions{.lang = Lang::ENG}) {
        // Both probe games share this level file, whose data list holds one empty entry.
        engine::Json level = engine::Json::object();
        level["data"] = engine::Json::array({engine::Json::object()});
        testing::ProbeParams probe;
        probe.playSeconds = 1;
        h.addProbeGame(GAME_TYPE::A1, probe, level);
        h.addProbeGame(GAME_TYPE::B11, probe, level);
        h.world().provide<engine::HttpClient>(&http);
        http.on(APIString::GET_ALL_STIKER_URL,
                engine::testing::FakeHttpReply::json(
                    std::string(R"({"status":"1","data":[{"image_unlock":")") + kStickerUrl + R"("}]})"));
        // Two by two pixels at four bytes each make the 16 bytes. It is encoded as a real PNG
        // because the reply's body has to decode into a picture.
        const auto png = engine::encodePng(engine::Image{2, 2, std::vector<uint8_t>(16, 0xC0)});
        http.on(kStickerUrl, engine::testing::FakeHttpReply::text(200, std::string(png.begin(), png.end())));
        http.on("/api/list_configs_and_campaigns",
                engine::testing::FakeHttpReply::json(
                    R"({"config":{"force_update_appversion":"1.0"},"campaigns":[]})"));
        // With the first-open flag at 0 the menu opens at home and not at the age picker; age 4
        // gives the map its B points.
        h.preferences().setInt(PrefKeys::FIRST_TIME_OPEN_APP, 0);
        h.preferences().setInt(KiboAPI::AGE, 4);
        config.contentDir = shippedContent();
        // Filling all eight sets keeps registration from reading the shipped lessons. The scenes
        // work on a copy of the config, so a change made after the next call would not reach them.
        for (int i = 0; i < 4; ++i)
            config.lessons.eng[i] = config.lessons.vi[i] = probeLessons();
        registerShellScenes(h.world(), config);
    }

    ViewManager* views() const { return ViewManager::Find(); }
    // Null while no view manager exists, as can happen between scenes, so conditions polled during
    // a scene change can call it.
    ChoseLessonScript* map() const { return views() ? views()->GetView<ChoseLessonScript>() : nullptr; }
    // A loaded scene alone is not enough: the tests go on to read the current view, so one must
    // have been chosen as well.
    bool menuReady() const { return h.isLoaded(kMenuScene) && map() && views()->currView; }
    void tapUi(const engine::GameObject* obj) { menutest::tapUi(h.world(), obj); }
    // Dereferences the map, so call it only once menuReady() has held.
    ChoseLessonPoint* point(const std::string& name) const { return findPoint(*map(), name); }

    testing::LessonHarness h;
    engine::testing::FakeHttpClient http;
    ShellConfig config;
};

// Walks one lesson through every scene change, then leaves a second one early to show that only a
// finished lesson counts.
TEST_F(RoundTrip, SplashHomeMapLessonAndBackToTheStarOnTheMap) {
    startAtSplash(h.world());
    ASSERT_TRUE(h.runUntil([&] { return menuReady(); }, 5)) << h.logText();
    EXPECT_EQ(views()->currView.get(), views()->GetView<homeScript>());
    EXPECT_TRUE(h.preferences().hasKey(KiboAPI::PREF_CONFIG_STRING));

    tapUi(views()->GetView<homeScript>()->btnPlayTheGame->gameObject());
    ASSERT_TRUE(h.runUntil([&] { return views()->currView.get() == map(); }, 2));
    h.advance(0.2);
    EXPECT_EQ(map()->textLessonCount->text(), "0/7");
    tapUi(point("B2")->gameObject());
    EXPECT_EQ(h.runner()->currentLessonName, "B2");

    ASSERT_TRUE(h.runUntil([&] { return h.isLoaded(kGameScene); }, 3));
    // The probe games play for a second each; the generous limit covers the scene changes and the
    // lesson's own pauses around them.
    ASSERT_TRUE(h.runUntil([&] { return menuReady(); }, 60)) << h.logText();
    EXPECT_EQ(h.games().size(), 2u);

    // The reward: a sticker of the server's list is presented and the lesson recorded; then the map opens
    // over home and its point gets the star.
    EXPECT_FALSE(h.runner()->isPlayRewardMedal);
    auto* reward = views()->GetView<RewardStikerScript>();
    ASSERT_TRUE(h.runUntil([&] { return reward->isPresenting(); }, 2)) << h.logText();
    EXPECT_EQ(reward->thisStiker->getComponent<engine::ui::Image>()->spriteName(), kStickerUrl);
    ASSERT_TRUE(h.runUntil([&] { return views()->currView.get() == map(); }, 6));
    EXPECT_TRUE(h.overlayBalanced());
    ASSERT_EQ(views()->history.size(), 1u);
    EXPECT_EQ(views()->history[0].get(), views()->GetView<homeScript>());
    EXPECT_EQ(PrefsExtra::GetList<std::string>(KiboAPI::LEARNED_LESSON_ENG), std::vector<std::string>{"B2"});
    EXPECT_EQ(map()->currPoint->LessonName, "B2");
    // B2 is already in the stored list, yet the label still shows the old count. It moves to "1/7"
    // only after the star has appeared on the point, so storage and label differ for a while.
    EXPECT_EQ(map()->textLessonCount->text(), "0/7");
    h.advance(1.2);
    EXPECT_TRUE(point("B2")->starReward->activeSelf());
    h.advance(2.0);
    EXPECT_EQ(map()->textLessonCount->text(), "1/7");
    EXPECT_FALSE(h.runner()->isRewardCurrLesson);

    // Leaving the next lesson early with the back button returns to the map, home on the history.
    tapUi(point("B3")->gameObject());
    ASSERT_TRUE(h.runUntil([&] { return h.isLoaded(kGameScene); }, 3));
    // Half a second is less than the one second a probe plays, so the back button interrupts the
    // first game.
    h.advance(0.5);
    h.pressBack();
    ASSERT_TRUE(h.runUntil([&] { return menuReady(); }, 5));
    EXPECT_EQ(views()->currView.get(), map());
    ASSERT_EQ(views()->history.size(), 1u);
    // B3 becomes the current point but adds nothing to the count, and the star of B2 is there
    // again on the rebuilt map.
    EXPECT_EQ(map()->textLessonCount->text(), "1/7");
    EXPECT_EQ(map()->currPoint->LessonName, "B3");
    EXPECT_TRUE(point("B2")->starReward->activeSelf());
}

} // namespace
} // namespace kibo::menutest
