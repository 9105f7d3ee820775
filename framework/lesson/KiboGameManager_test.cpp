/*
 * Drives the lesson runner at two depths: alone in a bare world, where a test sets its public
 * fields and calls it directly, and inside a harness that plays one scripted probe game up to its
 * congratulation. The bare world serves the shuffle and the lesson's end; the harness serves
 * stored library progress and the reports a game makes. Tests fill the runner's fields before the
 * call that reads them, then compare fields, preferences, log lines and sound counts. Tests whose
 * calls would break the harness's reporting rules switch its contract check off first.
 */
#include "framework/lesson/KiboGameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/testing/TestWorld.h"
#include "engine/ui/InputField.h"
#include "framework/core/LoadingScript.h"
#include "framework/lesson/GameEnumToGameBundleName.h"
#include "framework/lesson/GamesController.h"
#include "framework/testing/GameHarness.h"
#include "framework/testing/ProbeGames.h"

using namespace kibo;
using namespace kibo::testing;
using Entry = KiboLessonInfo::InfoCustomGame;

namespace {

KiboLessonInfo::Lesson lessonOf(std::vector<Entry> entries) {
    KiboLessonInfo::Lesson l;
    l.lessonList = std::move(entries);
    return l;
}

// A runner alone in a world whose menu scene is registered.
struct RunnerWorld {
    // The seed goes to the world, so two of these built with one seed shuffle alike. Preferences,
    // menu scene and overlay are put in place before the runner is added, so it finds them from
    // its first call.
    explicit RunnerWorld(uint64_t seed = 12345) : world(seed) {
        world.provide<engine::Preferences>(&store);
        world.registerScene("MenuScenes", [](engine::World& w) { w.createObject("Menu"); });
        overlay = LoadingScript::create(world);
        runner = world.createObject("KiboGameManager")->addComponent<KiboGameManager>();
    }
    engine::testing::TestWorld world;
    engine::MemoryPreferences store;
    LoadingScript* overlay = nullptr;
    KiboGameManager* runner = nullptr;
};

// Two empty records are enough: the harness tests here start only level 1 or 2 and never look at
// level content.
constexpr const char* kTwoLevels = R"({"data":[{},{}]})";

// Both language lists get the same two levels, replacing whatever the caller put there, so the
// learning language cannot change a result. Other parameters, such as winEarly, pass through to
// the template.
GameHarnessOptions probeOptions(ProbeParams params = {}) {
    params.ViLevel = *engine::parseJson(kTwoLevels);
    params.EngLevel = params.ViLevel;
    GameHarnessOptions o;
    o.games = [](GameRegistry& r) { registerProbeGames(r); };
    o.templateParams = params.toJson();
    return o;
}

// The asset name ends up in the preference key, which is why the tests below look for "List
// Progress Game Library A1".
std::shared_ptr<LibraryGame> libraryGame(std::vector<int> progress) {
    auto g = std::make_shared<LibraryGame>();
    g->assetName = "Library A1";
    g->game.type = GAME_TYPE::A1;
    g->levelProgress = std::move(progress);
    return g;
}

// Sets the three fields that together make the running game count as opened from the library. It
// must run before the win or debug index that stores progress; a level count of 0 means the count
// is unknown.
void makeLibraryLesson(KiboGameManager* r, std::vector<int> progress, int levels = 12) {
    r->isCallFromLibraryView = true;
    r->game = libraryGame(std::move(progress));
    r->gameLevelCount = levels;
}

} // namespace

// The table holds plain integers so that values such as 108 and -1, which must give no name, can
// be cast and passed too. The runner's static function has to agree with the free one.
TEST(GameBundleNames, FollowTheCodeExceptForTheIntroGame) {
    struct Case {
        int value;
        std::optional<std::string> name;
    } cases[] = {{static_cast<int>(GAME_TYPE::A1), "g-a1"},
                 {static_cast<int>(GAME_TYPE::B61), "g-b61"},
                 {static_cast<int>(GAME_TYPE::K21), "g-k21"},
                 {static_cast<int>(GAME_TYPE::C32Z), "g-c32z"},
                 {static_cast<int>(GAME_TYPE::D3Z), "g-d3z"},
                 {static_cast<int>(GAME_TYPE::INTRO_GAME), "g-intro"},
                 {108, std::nullopt},
                 {-1, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameEnumToGameBundleName(static_cast<GAME_TYPE>(c.value)), c.name) << c.value;
        EXPECT_EQ(KiboGameManager::GameEnumToGameBundleName(static_cast<GAME_TYPE>(c.value)), c.name);
    }
}

// The third constructor argument is staticPos, so places 0 and 3 must hold while the entries of
// places 1, 2 and 4 may trade among themselves.
TEST(SetLesson, ShufflesTheFreeEntriesAmongTheirOwnPlaces) {
    const std::vector<Entry> authored = {Entry(GAME_TYPE::A1, 1, true), Entry(GAME_TYPE::B11, 2, false),
                                         Entry(GAME_TYPE::C7, 3, false), Entry(GAME_TYPE::D3, 4, true),
                                         Entry(GAME_TYPE::H1, 5, false)};
    std::set<std::vector<GAME_TYPE>> orders;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        RunnerWorld w(seed);
        // A count left over from an earlier lesson; SetLesson() must bring it back to 0.
        w.runner->gameCount = 4;
        w.runner->SetLesson(lessonOf(authored));
        const auto& played = w.runner->curLesson;
        EXPECT_EQ(w.runner->gameCount, 0);
        ASSERT_EQ(played.size(), 5u);
        EXPECT_EQ(played[0], authored[0]);
        EXPECT_EQ(played[3], authored[3]);
        std::vector<Entry> free = {played[1], played[2], played[4]};
        // Three distinct entries, each found once in three places, prove that nothing was lost or
        // doubled. Whole entries are compared, so a level has to travel with its game.
        for (const Entry& e : {authored[1], authored[2], authored[4]})
            EXPECT_EQ(std::count(free.begin(), free.end(), e), 1) << "seed " << seed;
        orders.insert({played[1].gameType, played[2].gameType, played[4].gameType});

        RunnerWorld again(seed);
        again.runner->SetLesson(lessonOf(authored));
        EXPECT_EQ(again.runner->curLesson, played) << "the shuffle follows the seed";
    }
    // Three free entries have 3! = 6 possible orders. Asking for 4 of them over 24 seeds proves
    // movement without tying the test to one random sequence.
    EXPECT_GE(orders.size(), 4u) << "the free entries move";

    RunnerWorld w;
    std::vector<Entry> fixed = authored;
    for (Entry& e : fixed)
        e.staticPos = true;
    w.runner->SetLesson(lessonOf(fixed));
    EXPECT_EQ(w.runner->curLesson, fixed);
}

// Each origin runs with isBackToLevelSelection off and on, since the lesson's end must leave that
// flag alone. When library and curriculum are both set, the library wins; an empty lesson earns
// neither medal nor star.
TEST(LessonEnd, SetsTheReturnFlagsByOriginAndLoadsTheMenuBehindTheOverlay) {
    struct Case {
        const char* origin;
        bool fromLibrary, fromCurriculum, empty;
        bool medal, star, backToLibrary, curriculum;
    } cases[] = {
        {"library tile", true, false, false, false, false, true, false},
        {"curriculum list", false, true, false, false, false, false, true},
        {"lesson map", false, false, false, true, true, false, false},
        {"library tile and curriculum", true, true, false, false, false, true, false},
        {"empty lesson from the map", false, false, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        for (bool levelSelection : {false, true}) {
            RunnerWorld w;
            KiboGameManager* r = w.runner;
            r->SetLesson(
                lessonOf(c.empty ? std::vector<Entry>{} : std::vector<Entry>{Entry(GAME_TYPE::A1, 1, true)}));
            // A count equal to the lesson's size means no entry is left, so GenerateNextGame()
            // takes the end path instead of loading. The empty lesson is there already, with 0 of
            // 0.
            r->gameCount = static_cast<int>(r->curLesson.size());
            r->isCallFromLibraryView = c.fromLibrary;
            r->isCallFromSubLibraryView = c.fromCurriculum;
            r->isBackToLevelSelection = levelSelection;
            r->isPlayRewardMedal = !c.medal; // every flag of the table is written, not left
            r->isBackToLibrary = !c.backToLibrary;
            // Leftovers of a library game, planted to show that the lesson's end clears them
            // whatever the origin.
            r->game = libraryGame({1});
            r->gameLevelCount = 7;
            r->GenerateNextGame();
            EXPECT_EQ(r->isPlayRewardMedal, c.medal) << c.origin;
            EXPECT_EQ(r->isRewardCurrLesson, c.star) << c.origin;
            EXPECT_EQ(r->isBackToLibrary, c.backToLibrary) << c.origin;
            EXPECT_EQ(r->isCallFromSubLibraryView, c.curriculum) << c.origin;
            EXPECT_EQ(r->isBackToLevelSelection, levelSelection) << c.origin;
            EXPECT_FALSE(r->isCallFromLibraryView) << c.origin;
            EXPECT_EQ(r->game, nullptr);
            EXPECT_EQ(r->gameLevelCount, 0);
            EXPECT_TRUE(w.overlay->isShown()) << "the overlay covers the switch";
            ASSERT_TRUE(w.world.runUntil([&] { return w.world.isLoaded("MenuScenes"); }, 1)) << c.origin;
            // The overlay is checked one step after the menu counts as loaded, because it may
            // still cover the screen in that frame.
            w.world.step();
            EXPECT_FALSE(w.overlay->isShown()) << c.origin;
            EXPECT_EQ(w.overlay->loadCallCount, w.overlay->loadDoneCallCount);
        }
    }
}

// The length of the list decides, not which levels it holds: level 2 is already among the eleven,
// yet adding it makes 12 of 12 and empties the list. Three entries plus one exceed a count of 2
// and empty it as well.
TEST(LibraryProgress, AppendsEachWonLevelAndStartsOverWhenEveryLevelIsPlayed) {
    struct Case {
        const char* what;
        std::vector<int> before;
        int levels;
        int level;
        const char* stored;
    } cases[] = {
        {"append", {3}, 12, 2, R"({"list":[3,2]})"},
        {"the last level empties the list", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12, 2, R"({"list":[]})"},
        {"a list already too long empties too", {1, 2, 3}, 2, 1, R"({"list":[]})"},
        {"unknown level count keeps appending", {1}, 0, 2, R"({"list":[1,2]})"},
    };
    for (const auto& c : cases) {
        GameHarness h(GAME_TYPE::A1, kTwoLevels, probeOptions());
        makeLibraryLesson(h.runner(), c.before, c.levels);
        ASSERT_TRUE(h.start(c.level));
        ASSERT_TRUE(h.runUntilDone());
        // Stored at the win, before the congratulation ends.
        EXPECT_EQ(h.preferences().getString("List Progress Game Library A1"), c.stored) << c.what;
    }
    // The same win without the library fields must not even create the key.
    GameHarness outside(GAME_TYPE::A1, kTwoLevels, probeOptions());
    ASSERT_TRUE(outside.start(1));
    ASSERT_TRUE(outside.runUntilDone());
    EXPECT_FALSE(outside.preferences().hasKey("List Progress Game Library A1"));
}

// Index n marks levels 1 to n-1 as played, limited to 0 through 7 here: 5 gives four levels, 99
// gives 98 cut to 7, and 1 or -19 gives an empty list that is still stored. Text that is no number
// stores nothing.
TEST(LibraryProgress, DebugIndexSetsTheFirstLevelsClampedToTheLevelCount) {
    struct Case {
        const char* input;
        bool library;
        std::optional<std::string> stored;
    } cases[] = {
        {"5", true, R"({"list":[1,2,3,4]})"}, {"99", true, R"({"list":[1,2,3,4,5,6,7]})"},
        {"-19", true, R"({"list":[]})"},      {"1", true, R"({"list":[]})"},
        {"abc", true, std::nullopt},          {"", true, std::nullopt},
        {"5", false, std::nullopt},
    };
    for (const auto& c : cases) {
        GameHarnessOptions o = probeOptions();
        o.checkContract = false; // the debug control's index is not a game's end report
        GameHarness h(GAME_TYPE::A1, kTwoLevels, o);
        ASSERT_TRUE(h.start(1));
        if (c.library) makeLibraryLesson(h.runner(), {}, 7);
        engine::GameObject* obj = h.world().createObject("GamesController");
        auto* controller = obj->addComponent<GamesController>();
        controller->input = obj->createChild("Input")->addComponent<engine::ui::InputField>();
        controller->input->setText(c.input);
        controller->AddNext();
        if (c.stored) {
            EXPECT_EQ(h.preferences().getString("List Progress Game Library A1"), *c.stored) << c.input;
        } else {
            // Looks for the key itself, since an empty list is also a valid stored result.
            EXPECT_FALSE(h.preferences().hasKey("List Progress Game Library A1")) << c.input;
        }
        EXPECT_FALSE(h.isDone()) << "the debug index never ends the game: " << c.input;
    }
}

TEST(Contract, RepeatedReportsAreIgnored) {
    GameHarnessOptions o = probeOptions();
    o.checkContract = false;
    GameHarness h(GAME_TYPE::A1, kTwoLevels, o);
    ASSERT_TRUE(h.start(1));
    // start() has already brought the game to its first ready report, so this one is the repeat.
    h.runner()->DownloadDataDone();
    EXPECT_EQ(h.runner()->gameCount, 1) << "a second ready report does not start the game again";
    EXPECT_EQ(h.logCount("All ready, Play!!!"), 1);
    ASSERT_TRUE(h.runUntilDone());
    h.runner()->DoneGame(KiboGameManager::kGameWon, true);
    ASSERT_TRUE(h.runUntilCongratDone());
    // Leaves time for a second congratulation to sound if the repeated win had started one.
    h.advance(3);
    EXPECT_EQ(h.soundCount(HarnessWorld::kCongratSound), 1) << "one congratulation";
    // The harness goes on recording violations with its check off, so both repeats can be read
    // here.
    EXPECT_EQ(h.contractViolations(),
              (std::vector<std::string>{"DownloadDataDone was called 2 times; once is the rule",
                                        "DoneGame was called 2 times; once is the rule"}));
}

// The probe wins while the 3 s intro still runs. The runner holds that end back and honours it at
// SetupGame, so both times are equal and start() returns with the game already done.
TEST(Contract, AnEndDuringTheIntroIsKeptUntilSetupGame) {
    ProbeParams early;
    early.winEarly = true;
    GameHarnessOptions o = probeOptions(early);
    o.introLength = 3;
    o.checkContract = false;
    GameHarness h(GAME_TYPE::A1, kTwoLevels, o);
    ASSERT_TRUE(h.start(1));
    EXPECT_TRUE(h.isDone());
    EXPECT_NEAR(h.setupGameAt() - *h.firstTime(ContractCall::Kind::DownloadDataDone), 3, 1.0 / 30);
    EXPECT_DOUBLE_EQ(h.doneAt(), h.setupGameAt()) << "honoured right after SetupGame";
    EXPECT_TRUE(h.logged("DoneGame came before SetupGame; honoured now"));
    EXPECT_TRUE(h.runUntilCongratDone());
    EXPECT_EQ(h.soundCount(HarnessWorld::kCongratSound), 1);
    // An early end is allowed by the contract, unlike a repeated one.
    EXPECT_EQ(h.contractViolations(), std::vector<std::string>{});
}
