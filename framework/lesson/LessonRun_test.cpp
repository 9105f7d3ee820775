// A whole lesson through the real runner, game scene, videos and congratulation.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/CustomToast.h"
#include "framework/lesson/GameSceneManager.h"
#include "framework/lesson/screenSizeController.h"
#include "framework/testing/LessonHarness.h"
#include "framework/video/GameSceneVideoManager.h"
#include "framework/video/PreLoadNextGameScript.h"

using namespace kibo;
using namespace kibo::testing;
using Entry = KiboLessonInfo::InfoCustomGame;

namespace {

// One level whose Vietnamese record carries an intro, a tutorial and an end video.
engine::Json framedLevel(const std::string& prefix) {
    // The three suffixes must stay the same as those in LessonRun::frame(), which sets up the
    // videos these names refer to.
    engine::Json record = engine::Json::object();
    record["introVidVi"] = prefix + "-op";
    record["tutVidVi"] = prefix + "-tut";
    record["endVidVi"] = prefix + "-ed";
    engine::Json set = engine::Json::object();
    set["data"] = engine::Json::array({record});
    return set;
}

// GoogleTest builds a new fixture for each test, so games, videos and runner state never carry
// over.
struct LessonRun : ::testing::Test {
    LessonHarness h;

    // Call it with the prefix given to framedLevel(), before the lesson is played; otherwise the
    // level names videos that were never set up.
    void frame(const std::string& prefix, double intro = 3, double tutorial = 6, double end = 2) {
        h.setVideo(prefix + "-op", {0.5, intro, {}});
        h.setVideo(prefix + "-tut", {0.5, tutorial, {}});
        h.setVideo(prefix + "-ed", {0.5, end, {}});
    }
};

} // namespace

// Follows the runner's whole path: load, videos, play, congratulation, next game, and at last the
// menu.
TEST_F(LessonRun, ThreeProbeGamesRunFromSetLessonToTheMenu) {
    for (auto [type, prefix] :
         {std::pair{GAME_TYPE::A1, "a1"}, {GAME_TYPE::B11, "b11"}, {GAME_TYPE::C7, "c7"}}) {
        ProbeParams p;
        // Each probe wins 2 s after its SetupGame, which is the span measured below. Intro time
        // does not count towards it.
        p.playSeconds = 2;
        h.addProbeGame(type, p, framedLevel(prefix));
        frame(prefix);
    }
    // All entries are static, so the shuffle leaves them in place and the order can be compared.
    h.play(LessonHarness::lesson(
        {Entry(GAME_TYPE::A1, 1, true), Entry(GAME_TYPE::B11, 1, true), Entry(GAME_TYPE::C7, 1, true)}));
    ASSERT_TRUE(h.runUntilMenu()) << h.logText();
    // Has to be an assertion that stops the test, because the loop below indexes three records.
    ASSERT_EQ(h.games().size(), 3u);
    const GAME_TYPE order[] = {GAME_TYPE::A1, GAME_TYPE::B11, GAME_TYPE::C7};
    for (size_t i = 0; i < 3; ++i) {
        const LessonGameRecord& g = h.games()[i];
        EXPECT_EQ(g.type, order[i]);
        EXPECT_EQ(g.setupVideosCalls, 1);
        EXPECT_EQ(g.readyCalls, 1);
        EXPECT_EQ(g.setupGameCalls, 1);
        EXPECT_EQ(g.doneCalls, 1);
        EXPECT_NEAR(g.doneAt - g.setupGameAt, 2.0, 1.0 / 30);
    }
    // All three entries were used up. Neither the library nor the curriculum flag was set, so this
    // counts as a lesson from the map and earns medal and star.
    EXPECT_EQ(h.runner()->gameCount, 3);
    EXPECT_TRUE(h.runner()->isPlayRewardMedal);
    EXPECT_TRUE(h.runner()->isRewardCurrLesson);
    EXPECT_FALSE(h.runner()->isBackToLibrary);
    EXPECT_TRUE(h.overlayBalanced());
    EXPECT_TRUE(h.logged("Done one Lesson, switch to another scene"));
    EXPECT_EQ(h.menuLoads(), 1);
}

namespace {
// A single empty record: level 1 is the only level the failure and flow tests ask for.
const engine::Json kOneLevel = *engine::parseJson(R"({"data":[{}]})");

// Reads the Text on the first child of each toast, in child order. A toast without one is left
// out, so the result can be shorter than the number of toasts; with no CustomToast in the world it
// is empty.
std::vector<std::string> toastTexts(engine::World& world) {
    std::vector<std::string> out;
    auto* toasts = world.findObjectOfType<CustomToast>();
    if (!toasts) return out;
    for (const auto& toast : toasts->gameObject()->children())
        if (auto* label = toast->child(0) ? toast->child(0)->getComponent<engine::ui::Text>() : nullptr)
            out.push_back(label->text());
    return out;
}

// Takes the last child as the newest toast. The child count is checked first, because with no
// toasts the index would be -1.
std::string toastText(engine::World& world) {
    auto* toasts = world.findObjectOfType<CustomToast>();
    if (!toasts || toasts->gameObject()->childCount() == 0) return {};
    engine::GameObject* toast = toasts->gameObject()->child(toasts->gameObject()->childCount() - 1);
    auto* label = toast->child(0) ? toast->child(0)->getComponent<engine::ui::Text>() : nullptr;
    return label ? label->text() : std::string();
}

// A game template that carries no game controller.
std::shared_ptr<engine::GameObject> buildNoGame(const engine::Json&) {
    return std::shared_ptr<engine::GameObject>(engine::GameObject::makeTemplate("NotAGame"));
}
} // namespace

// A playable A1 follows each failing entry, so a runner that skipped ahead would be caught. Only a
// lost connection gets the network message; the other failures share one text. K21 must fail
// before any bundle is fetched.
TEST(LessonFailures, AFailedGameLoadStopsTheLessonAndTellsTheChildOnce) {
    struct Case {
        const char* what;
        GAME_TYPE type;
        std::optional<engine::testing::FakeBundleReply> reply;
        const char* toast;
        bool fetched;
    } cases[] = {
        {"no network", GAME_TYPE::A1, engine::testing::FakeBundleReply::connectionFailure(),
         "No network connection", true},
        {"server error", GAME_TYPE::A1, engine::testing::FakeBundleReply::httpStatus(500),
         "This game could not be opened", true},
        {"no bundle served", GAME_TYPE::B11, std::nullopt, "This game could not be opened", true},
        {"a template without a game", GAME_TYPE::D3, std::nullopt, "This game could not be opened", true},
        {"K21 has no game", GAME_TYPE::K21, std::nullopt, "This game could not be opened", false},
    };
    for (const auto& c : cases) {
        LessonHarnessOptions o;
        // Each case fails at a different stage: B11 is registered but gets no bundle, D3 has a
        // bundle whose template holds no game, and K21 is not registered at all.
        o.games = [](GameRegistry& r) {
            registerProbeGames(r, {GAME_TYPE::A1, GAME_TYPE::B11});
            r.add(GAME_TYPE::D3, buildNoGame, GameRegistry::levelReader<ProbeLevel>());
        };
        LessonHarness h(o);
        h.addProbeGame(GAME_TYPE::A1, {}, kOneLevel);
        h.addGame(GAME_TYPE::D3, kOneLevel);
        // Scripted before play(), so that the lesson's first fetch already meets the failure.
        if (c.reply) h.scriptGameBundle(c.type, *c.reply);
        h.play(LessonHarness::lesson({Entry(c.type, 1, true), Entry(GAME_TYPE::A1, 1, true)}));
        h.advance(1);
        EXPECT_EQ(h.toastsShown(), 1) << c.what;
        EXPECT_EQ(toastText(h.world()), c.toast) << c.what;
        // Five more seconds give a wrongly continued lesson time to create the second game.
        h.advance(5);
        EXPECT_TRUE(h.games().empty()) << c.what;
        EXPECT_TRUE(h.runner()->isStopped()) << c.what;
        EXPECT_TRUE(h.isLoaded(kGameScene)) << c.what << ": the lesson waits for the back button";
        EXPECT_EQ(h.bundleFetches(c.type) > 0, c.fetched) << c.what;
        EXPECT_TRUE(h.overlayBalanced()) << c.what;
        // A stopped lesson must still obey the back button, the child's only way out here.
        h.pressBack();
        EXPECT_TRUE(h.isLoaded(LessonHarness::kMenuScene)) << c.what;
    }
}

// The connection fails only for the last bundle, so two games play normally first. Game indexes
// count from 0: runUntilDone(1) waits for the second game.
TEST(LessonFailures, NetworkLostBeforeTheThirdGameKeepsTheSecondOnScreen) {
    LessonHarness h;
    for (GAME_TYPE t : {GAME_TYPE::A1, GAME_TYPE::B11, GAME_TYPE::C7})
        h.addProbeGame(t, {}, kOneLevel);
    h.scriptGameBundle(GAME_TYPE::C7, engine::testing::FakeBundleReply::connectionFailure());
    h.play(LessonHarness::lesson(
        {Entry(GAME_TYPE::A1, 1, true), Entry(GAME_TYPE::B11, 1, true), Entry(GAME_TYPE::C7, 1, true)}));
    ASSERT_TRUE(h.runUntilDone(1));
    ASSERT_TRUE(h.runUntil([&] { return h.runner()->isStopped(); }, 30));
    EXPECT_GE(h.toastsShown(), 1);
    // The loads may show more than one toast. The expected list repeats the network text once per
    // toast shown, so two toasts need two equal texts and any other message fails.
    EXPECT_EQ(toastTexts(h.world()), std::vector<std::string>(h.toastsShown(), "No network connection"))
        << "the loads' own toasts, none added";
    h.advance(20);
    ASSERT_EQ(h.games().size(), 2u);
    // Stops the test here if there is no game, since the next check dereferences it.
    ASSERT_NE(h.currentGame(), nullptr);
    EXPECT_TRUE(h.currentGame()->activeInHierarchy()) << "the second game's last state stays on screen";
    EXPECT_TRUE(h.overlayBalanced());
    EXPECT_FALSE(h.isLoaded(LessonHarness::kMenuScene));
}

TEST(LessonFlow, TheNextGameReplacesThePreviousOneAtOnce) {
    LessonHarness h;
    for (GAME_TYPE t : {GAME_TYPE::A1, GAME_TYPE::B11})
        h.addProbeGame(t, {}, kOneLevel);
    h.play(LessonHarness::lesson({Entry(GAME_TYPE::A1, 1, true), Entry(GAME_TYPE::B11, 1, true)}));
    ASSERT_TRUE(h.runUntilSetupGame(0));
    // A Ref turns false once its object is destroyed, so it can tell that the first game is gone
    // where a plain pointer could not.
    engine::Ref<engine::GameObject> first(h.currentGame());
    // Stops in the very frame the second record appears, so the checks below see the moment of the
    // swap.
    ASSERT_TRUE(h.runUntil([&] { return h.games().size() == 2; }, 60));
    EXPECT_FALSE(first) << "gone in the frame the next game was made";
    EXPECT_EQ(h.world().findObjectsOfType<ProbeGame>().size(), 1u);
    auto* second = h.currentGame()->getComponent<ProbeGame>();
    ASSERT_NE(second, nullptr);
    // Videos and data are set up as soon as the game is made. SetupGame comes later, after the
    // intro, so its count is read only once the game is done.
    EXPECT_EQ(second->setupVidCalls, 1);
    EXPECT_EQ(second->setupGameDataCalls, 1);
    ASSERT_TRUE(h.runUntilDone(1));
    EXPECT_EQ(second->setupGameCalls, 1);
    ASSERT_TRUE(h.runUntilMenu());
}

// Leaving in the middle of a load is not a lesson's end: the flag set beforehand must survive, and
// no medal or library return may be set.
TEST(LessonFlow, BackDuringALoadDropsTheLateGameAndChangesNoFlag) {
    LessonHarness h;
    h.addProbeGame(GAME_TYPE::A1, {}, kOneLevel);
    // The delayed reply keeps the load open when back is pressed after 5 frames; advance(5) then
    // lets it arrive in the menu scene.
    h.scriptGameBundle(GAME_TYPE::A1, engine::testing::FakeBundleReply::serve(30));
    KiboGameManager* r = h.runner();
    r->isBackToLevelSelection = true;
    h.play(LessonHarness::lesson({Entry(GAME_TYPE::A1, 1, true)}));
    h.frames(5);
    h.pressBackKey(); // the loading overlay keeps fingers off the button meanwhile
    EXPECT_TRUE(h.isLoaded(LessonHarness::kMenuScene));
    h.advance(5);
    EXPECT_TRUE(h.games().empty()) << "the late template creates no game";
    EXPECT_FALSE(AssetBundleManager::Instance()->isLoaded("g-a1")) << "its bundle is let go";
    EXPECT_TRUE(r->isBackToLevelSelection);
    EXPECT_FALSE(r->isPlayRewardMedal);
    EXPECT_FALSE(r->isBackToLibrary);
    // Catches a late call that would create the game scene's video manager again inside the menu.
    EXPECT_EQ(h.world().findObjectOfType<GameSceneVideoManager>(), nullptr);
    EXPECT_TRUE(h.overlayBalanced());
}

// The Galaxy Tab row shows that an Android tablet gets the phone layout: the model name decides,
// not the screen size.
TEST(GameSceneLayout, OnlyAnIpadModelOrAWindowsBuildGetsTheTabletLayout) {
    struct Case {
        const char* model;
        bool windows;
        bool tablet;
    } cases[] = {{"iPad13,1", false, true},
                 {"Pixel 7", false, false},
                 {"SM-X700 Galaxy Tab", false, false},
                 {"Desktop", true, true}};
    for (const auto& c : cases) {
        LessonHarnessOptions o;
        o.deviceModel = c.model;
        LessonHarness h(o);
        // Must be set before play(), because the layout reads the device once, in its start().
        h.platform().device->windowsDesktop = c.windows;
        h.play(LessonHarness::lesson({Entry(GAME_TYPE::A1, 1, true)})); // no bundle: the scene stays
        h.frames(2);
        auto* layout = h.world().findObjectOfType<screenSizeController>();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(h.logged("setupScreenSizeIpad"), c.tablet) << c.model;
        EXPECT_EQ(h.logged("setupScreenSizeRegularPhone"), !c.tablet) << c.model;
        EXPECT_EQ(layout->mainCam->position().x, c.tablet ? 0.0f : 2.5f) << c.model;
        EXPECT_EQ(layout->btnCloseVid->activeSelf(), c.tablet) << c.model;
        EXPECT_EQ(layout->gameLayout->getComponent<engine::ui::HorizontalLayoutGroup>()->isEnabled(),
                  !c.tablet);
        EXPECT_EQ(layout->cam->activeSelf(), !c.tablet) << c.model;
        EXPECT_TRUE(layout->vid->activeSelf());
        if (c.tablet) {
            auto& video = engine::ui::RectTransform::of(*layout->vidField);
            // The panel covers the top third of the height, so its lower anchor sits at 2/3.
            EXPECT_NEAR(video.anchorMin().y, 2.0f / 3, 1e-6);
            EXPECT_EQ(video.anchorMax().x, 1.0f);
            EXPECT_NEAR(layout->gameField->getComponent<engine::ui::AspectRatioFitter>()->aspectRatio(),
                        1920.0f / 1080, 1e-5);
            // The buttons switch only the video display; the rest of the tablet layout stays as it
            // is.
            layout->OnButtonCloseVidClick();
            EXPECT_FALSE(layout->vid->activeSelf());
            layout->OnButtonOpengVidClick();
            EXPECT_TRUE(layout->vid->activeSelf());
        }
    }
}

TEST(GameSceneLayout, DebugObjectsShowOnlyInDebugMode) {
    for (bool debug : {false, true}) {
        LessonHarness h;
        // Set before play(), so the flag is already in place when the scene is built.
        h.runner()->isDebugModeEnable = debug;
        h.play(LessonHarness::lesson({Entry(GAME_TYPE::A1, 1, true)}));
        h.frames(2);
        auto* scene = h.world().findObjectOfType<GameSceneManager>();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->obj1->activeSelf(), debug);
        EXPECT_EQ(scene->obj2->activeSelf(), debug);
        EXPECT_EQ(scene->audioList.size(), 6u) << "one sound output per streaming player of both sets";
    }
}
