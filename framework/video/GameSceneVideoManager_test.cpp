// The teacher videos around each game, through the real game scene over the engine's video link table.
#include "framework/video/GameSceneVideoManager.h"

#include <gtest/gtest.h>

#include <map>

#include "framework/lesson/GameSceneManager.h"
#include "framework/lesson/GamesController.h"
#include "framework/sound/GameSceneSoundManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/testing/LessonHarness.h"
#include "framework/video/CongratScript.h"
#include "framework/video/PreLoadNextGameScript.h"

using namespace kibo;
using namespace kibo::testing;
using Entry = KiboLessonInfo::InfoCustomGame;

namespace {

// One frame at 60 frames per second. Most timing checks below allow two of these, about 0.033 s,
// in either direction.
constexpr double kFrame = 1.0 / 60;
// A game without a tutorial link reads this length at SetupGame, because the idle clip is already
// on tutPlayer by then.
constexpr double kIdleClipSeconds = 8; // the placeholder idle clips

// One language's links and timers. The constructor's defaults let a case name just what it needs:
// {"op"} is an intro alone, {"", "", "ed"} an end video alone.
struct Links {
    Links(std::string intro = {}, std::string tutorial = {}, std::string end = {}, double introTimer = 0)
        : op(std::move(intro)), tut(std::move(tutorial)), ed(std::move(end)), opTimer(introTimer) {}
    std::string op, tut, ed;
    double opTimer = 0, tutTimer = 0, edTimer = 0;
};

// Builds a level record with the Vietnamese links and timers from `vi` and the English links from
// `eng`. English timers are not written, so a cut timer can be tested through the Vietnamese
// fields only.
engine::Json record(const Links& vi, const Links& eng = {}) {
    engine::Json r = engine::Json::object();
    r["introVidVi"] = vi.op;
    r["introVidViTimer"] = vi.opTimer;
    r["tutVidVi"] = vi.tut;
    r["tutVidViTimer"] = vi.tutTimer;
    r["endVidVi"] = vi.ed;
    r["endVidViTimer"] = vi.edTimer;
    r["introVidEng"] = eng.op;
    r["tutVidEng"] = eng.tut;
    r["endVidEng"] = eng.ed;
    return r;
}

// Wraps the record as a set of exactly one. Lesson levels count from 1, so level 1 finds it, while
// 0 or 2 and above lie outside the set.
engine::Json levelOf(const engine::Json& rec) {
    engine::Json set = engine::Json::object();
    set["data"] = engine::Json::array({rec});
    return set;
}

ProbeParams playing(double seconds) {
    ProbeParams p;
    p.playSeconds = seconds;
    return p;
}

// A video that becomes ready `readyAfter` seconds after its preload begins and then runs
// `duration` seconds. As an intro, ready(0.5, 3) delays SetupGame by 0.5 + 3 = 3.5 s.
const engine::VideoLinkInfo ready(double readyAfter, double duration) {
    return {readyAfter, duration, {}};
}

// Null while no game exists, so the callers first run until SetupGame.
ProbeGame* probe(LessonHarness& h) {
    return h.currentGame() ? h.currentGame()->getComponent<ProbeGame>() : nullptr;
}

} // namespace

// SetupGame comes after the slowest preload plus the intro's playing time. Three videos that each
// need 0.5 s still cost 0.5 s together, so the third case gives 0.5 + 3 = 3.5 s. A timer can only
// shorten the intro: 3 s on a 60 s video gives 0.5 + 3, and 90 s gives 0.5 + 60.
TEST(TeacherVideos, RecordShapesDecideWhenPlayBegins) {
    struct Case {
        const char* what;
        Links links;
        std::map<std::string, engine::VideoLinkInfo> videos;
        double setupAfterCreation; // seconds; 0: inside the ready report
        double tutorialLength;
    } cases[] = {
        {"no links", {}, {}, 0, kIdleClipSeconds},
        {"intro only", {"op"}, {{"op", ready(0.5, 3)}}, 3.5, kIdleClipSeconds},
        {"intro, tutorial and end",
         {"op", "tut", "ed"},
         {{"op", ready(0.5, 3)}, {"tut", ready(0.5, 6)}, {"ed", ready(0.5, 2)}},
         3.5,
         6},
        {"a 3 s timer on a 60 s intro", {"op", "", "", 3}, {{"op", ready(0.5, 60)}}, 3.5, kIdleClipSeconds},
        {"a 90 s timer on a 60 s intro",
         {"op", "", "", 90},
         {{"op", ready(0.5, 60)}},
         60.5,
         kIdleClipSeconds},
    };
    for (const auto& c : cases) {
        LessonHarness h;
        // The game plays for 200 s so that it is still the current one after the waits below,
        // which add at most 40 s after SetupGame; probe(h) needs it.
        h.addProbeGame(GAME_TYPE::A1, playing(200), levelOf(record(c.links)));
        for (const auto& [link, info] : c.videos)
            h.setVideo(link, info);
        SoundManager::Instance()->CurEffectVolume = 0.3f;
        h.play(LessonHarness::lesson({Entry(GAME_TYPE::A1, 1, true)}));
        ASSERT_TRUE(h.runUntilSetupGame(0)) << c.what << "\n" << h.logText();
        const LessonGameRecord& g = h.games()[0];
        // With nothing to wait for, the two times must be identical, not merely within a frame:
        // the start happens in the same call as the ready report.
        if (c.setupAfterCreation == 0) {
            EXPECT_EQ(g.setupGameAt, g.readyAt) << c.what << ": SetupGame inside the ready report";
        }
        EXPECT_NEAR(g.setupGameAt - g.createdAt, c.setupAfterCreation, 2 * kFrame) << c.what;
        EXPECT_DOUBLE_EQ(probe(h)->tutorialLengthAtSetup, c.tutorialLength) << c.what;
        EXPECT_EQ(h.runner()->gameCount, 1) << c.what;
        EXPECT_TRUE(h.overlayBalanced()) << c.what;
        if (!c.videos.empty()) {
            for (const auto& out : h.world().findObjectOfType<GameSceneManager>()->audioList)
                EXPECT_FLOAT_EQ(out->volume(), 0.3f)
                    << c.what << ": the video outputs take the effect volume";
        }
        // Past every timer and video end: nothing more happens.
        h.advance(c.setupAfterCreation > 30 ? 40 : 5);
        // In the 90 s timer case the intro ends at 60.5 s and its timer would run out at about
        // 90.5 s. The 40 s wait reaches 100.5 s, so a timer left running would show up here as a
        // second start.
        EXPECT_EQ(probe(h)->setupGameCalls, 1) << c.what;
        EXPECT_EQ(h.logCount("OnOPVidDone"), 1) << c.what;
    }
}

// SetupGame does not wait for the tutorial: both begin together, and the idle clip takes over the
// same player when the tutorial ends. The idle prompt counts from that end, 6 + 5 = 11 s after
// SetupGame.
TEST(TeacherVideos, TheIdleLoopAndPromptFollowTheTutorial) {
    LessonHarness h;
    h.addProbeGame(GAME_TYPE::A1, playing(200), levelOf(record({"op", "tut"})));
    h.setVideo("op", ready(0.5, 3));
    h.setVideo("tut", ready(0.5, 6));
    h.play(LessonHarness::lesson({Entry(GAME_TYPE::A1, 1, true)}));
    ASSERT_TRUE(h.runUntilSetupGame(0));
    GameSceneVideoManager* v = h.videoManager();
    EXPECT_EQ(v->tutPlayer->source(), engine::VideoSource::Stream) << "the tutorial plays";
    h.advance(6 + 2 * kFrame);
    EXPECT_EQ(v->tutPlayer->source(), engine::VideoSource::Clip);
    EXPECT_TRUE(v->tutPlayer->isLooping());
    EXPECT_TRUE(v->tutPlayer->isPlaying());
    // rfind with position 0 matches at the start of the name only, so a result of 0 means "begins
    // with". The clip is drawn at random, which is why just the prefix is compared.
    EXPECT_EQ(v->tutPlayer->clip()->name.rfind("teacher_idle_vi", 0), 0u);
    // Brings the time since SetupGame to just over 12 s, past the prompt expected at 11 s.
    h.advance(6);
    auto prompts = h.soundTimes("idle_prompt_vi");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_NEAR(prompts[0] - h.games()[0].setupGameAt, 6 + 5, 2 * kFrame);
}

// Two different splits are checked. The record's own fields are Vietnamese for VI and English
// otherwise, while random tutorials, idle clips and cheers are English for ENG and Vietnamese
// otherwise. INDO falls on different sides of the two and so mixes an English intro with a
// Vietnamese tutorial.
TEST(TeacherVideos, TheLearningLanguageChoosesLinksIdleClipsAndCheers) {
    struct Case {
        Lang lang;
        const char* intro;
        const char* tutorial;
        const char* idle;
        const char* cheer;
    } cases[] = {{Lang::VI, "vi-op", "vi-tut", "teacher_idle_vi", "cheer_vi"},
                 {Lang::ENG, "eng-op", "eng-tut", "teacher_idle_eng", "cheer_eng"},
                 {Lang::INDO, "eng-op", "vi-tut", "teacher_idle_vi", "cheer_vi"}};
    for (const auto& c : cases) {
        LessonHarnessOptions o;
        o.lang = c.lang;
        LessonHarness h(o);
        // Both records leave the tutorial empty; a tutorial link in the record would win over the
        // random lists.
        engine::Json set = levelOf(record({"vi-op"}, {"eng-op"}));
        set["isRandomTutVidForAllLevels"] = true;
        // Each list holds a single link, so the random draw has just one possible result.
        set["randomTutVidList"] = engine::Json::array({"eng-tut"});
        set["randomTutVidList2"] = engine::Json::array({"vi-tut"});
        h.addProbeGame(GAME_TYPE::A1, playing(8), set);
        for (const char* link : {"vi-op", "eng-op", "vi-tut", "eng-tut"})
            h.setVideo(link, ready(0.5, 2));
        h.play(LessonHarness::lesson({Entry(GAME_TYPE::A1, 1, true)}));
        ASSERT_TRUE(h.runUntilSetupGame(0));
        GameSceneVideoManager* v = h.videoManager();
        EXPECT_EQ(v->links.of(VideoRole::Intro), c.intro) << langName(c.lang);
        EXPECT_EQ(v->links.of(VideoRole::Tutorial), c.tutorial) << langName(c.lang);
        EXPECT_EQ(v->YTPOP->link(), c.intro);
        // Longer than the 2 s tutorial, so the idle clip has replaced it on tutPlayer.
        h.advance(3);
        ASSERT_NE(v->tutPlayer->clip(), nullptr);
        EXPECT_EQ(v->tutPlayer->clip()->name.rfind(c.idle, 0), 0u) << langName(c.lang);
        ASSERT_TRUE(h.runUntilDone(0));
        h.frames(1);
        EXPECT_EQ(h.soundCount(c.cheer), 1) << langName(c.lang);
    }
}

// Leaving during the congratulation must cut the chain that would follow it: end video, then next
// game. The second entry is there so that a chain still running would have a game to make.
TEST(TeacherVideos, BackDuringTheCongratulationDropsTheEndVideo) {
    LessonHarness h;
    h.addProbeGame(GAME_TYPE::A1, playing(1), levelOf(record({"", "", "ed"})));
    h.addProbeGame(GAME_TYPE::B11, playing(1), levelOf(record({})));
    h.setVideo("ed", ready(0.5, 2));
    h.play(LessonHarness::lesson({Entry(GAME_TYPE::A1, 1, true), Entry(GAME_TYPE::B11, 1, true)}));
    ASSERT_TRUE(h.runUntilDone(0));
    // Half a second in, the congratulation is still running, which the assertion below confirms
    // before Back is pressed.
    h.advance(0.5);
    CongratScript* congrat = h.world().findObjectOfType<CongratScript>();
    ASSERT_TRUE(congrat->isPlaying());
    h.pressBack();
    ASSERT_TRUE(h.isLoaded(LessonHarness::kMenuScene));
    EXPECT_FALSE(congrat->goCongrats->activeSelf()) << "the overlay leaves with the game scene";
    EXPECT_TRUE(congrat->isPlaying()) << "the congratulation runs to its end";
    h.advance(HarnessWorld::kCongratSeconds);
    EXPECT_FALSE(congrat->isPlaying());
    EXPECT_FALSE(congrat->goCongrats->activeSelf());
    EXPECT_TRUE(h.logged("Congratulation ended after the game scene was left"));
    // Leaves room for the 2 s end video and the creation of a next game, had either been started
    // by the end of the congratulation.
    h.advance(5);
    EXPECT_EQ(h.games().size(), 1u) << "no game is made";
    EXPECT_EQ(h.world().findObjectOfType<GameSceneVideoManager>(), nullptr) << "no manager made anew";
    EXPECT_EQ(h.world().findObjectOfType<GameSceneSoundManager>(), nullptr);
    EXPECT_EQ(h.world().findObjectOfType<GamesController>(), nullptr);
    EXPECT_EQ(h.menuLoads(), 1);
    EXPECT_TRUE(h.overlayBalanced());
}

// The first game waits 0.5 s for its videos and 3 s for its intro. The second finds its videos
// preloaded on the spare set during the first, so only the 3 s intro remains.
TEST(Preloading, TheSameGameTwiceStartsWithoutASecondWait) {
    LessonHarness h;
    h.addProbeGame(GAME_TYPE::A1, playing(1), levelOf(record({"op", "tut", "ed"})));
    h.setVideo("op", ready(0.5, 3));
    h.setVideo("tut", ready(0.5, 2));
    h.setVideo("ed", ready(0.5, 1));
    h.play(LessonHarness::lesson({Entry(GAME_TYPE::A1, 1, true), Entry(GAME_TYPE::A1, 1, true)}));
    ASSERT_TRUE(h.runUntilMenu()) << h.logText();
    ASSERT_EQ(h.games().size(), 2u);
    EXPECT_NEAR(h.games()[0].setupGameAt - h.games()[0].createdAt, 3.5, 2 * kFrame);
    EXPECT_NEAR(h.games()[1].setupGameAt - h.games()[1].createdAt, 3.0, 2 * kFrame) << "no preload wait";
    EXPECT_EQ(h.logCount("Videos of this game already preloaded"), 1);
    // The preloader looks up the entry at gameCount. That is 1 during the first game, which finds
    // the second entry, and 2 during the last one, which is past the end of the lesson.
    EXPECT_EQ(h.logCount("Videos of next game all Done"), 1) << "no preload after the last entry";
    EXPECT_TRUE(h.overlayBalanced());
}

// What the preloader fetched is of use only if the links match those the game hands over. Here
// both differ, so the swapped-in players have to load again.
TEST(Preloading, LinksThatDifferFromThePreloadedOnesArePreloadedAgain) {
    LessonHarness h;
    h.addProbeGame(GAME_TYPE::A1, playing(1), levelOf(record({})));
    // The bundle's level set (read by the preloader) differs from the one the game hands over.
    ProbeParams own = playing(1);
    own.ViLevel = levelOf(record({"new-op", "new-tut"}));
    h.addGame(GAME_TYPE::B11, levelOf(record({"old-op", "old-tut"})), own.toJson());
    h.setVideo("old-op", ready(0.5, 3));
    h.setVideo("old-tut", ready(0.5, 3));
    // The slow 4 s makes the two outcomes easy to tell apart: 4 + 3 = 7 s when the new links are
    // awaited, but about 3 s if the old preload were taken as ready.
    h.setVideo("new-op", ready(4, 3));
    h.setVideo("new-tut", ready(4, 3));
    h.play(LessonHarness::lesson({Entry(GAME_TYPE::A1, 1, true), Entry(GAME_TYPE::B11, 1, true)}));
    ASSERT_TRUE(h.runUntilSetupGame(1)) << h.logText();
    EXPECT_EQ(h.logCount("Preload 2 Videos of next game all Done"), 1);
    const LessonGameRecord& g = h.games()[1];
    EXPECT_NEAR(g.setupGameAt - g.createdAt, 4 + 3, 2 * kFrame) << "waits for its own links";
    EXPECT_EQ(h.videoManager()->YTPOP->link(), "new-op");
    // Two, not four: the count starts afresh for the new links and leaves out the old ones.
    EXPECT_EQ(h.videoManager()->_vidPreLoaded, 2);
}

// The first game plays for only 0.5 s while the preload of the second needs 10 s, so the sets swap
// in the middle of it. Measured from the first SetupGame, the second comes at 10 + 3 = 13 s; a
// restart at the swap would add the whole length of the first game.
TEST(Preloading, ASpareSetStillLoadingAtTheSwapIsWaitedForNotRestarted) {
    LessonHarness h;
    h.addProbeGame(GAME_TYPE::A1, playing(0.5), levelOf(record({})));
    h.addProbeGame(GAME_TYPE::B11, playing(1), levelOf(record({"op"})));
    h.setVideo("op", ready(10, 3));
    h.play(LessonHarness::lesson({Entry(GAME_TYPE::A1, 1, true), Entry(GAME_TYPE::B11, 1, true)}));
    ASSERT_TRUE(h.runUntilSetupGame(1)) << h.logText();
    const double firstStart = h.games()[0].setupGameAt;
    EXPECT_LT(h.games()[1].createdAt - firstStart, 5) << "the first game ended before the preload";
    EXPECT_NEAR(h.games()[1].setupGameAt - firstStart, 10 + 3, 0.2) << "the preload under way was kept";
    EXPECT_EQ(h.videoManager()->_vidPreLoaded, 1);
    EXPECT_EQ(h.games()[1].setupGameCalls, 1);
}

// One dead link must not hold up the rest. The wait ends at the ready timeout, and as no intro is
// left to play, SetupGame follows at once with no intro time added.
TEST(BoundedWaits, AVideoThatIsNeverReadyIsSkipped) {
    LessonHarness h;
    h.addProbeGame(GAME_TYPE::A1, playing(1), levelOf(record({"dead-op", "tut"})));
    h.setVideoNeverReady("dead-op");
    h.setVideo("tut", ready(0.5, 4));
    h.play(LessonHarness::lesson({Entry(GAME_TYPE::A1, 1, true)}));
    ASSERT_TRUE(h.runUntilSetupGame(0));
    const LessonGameRecord& g = h.games()[0];
    EXPECT_NEAR(g.setupGameAt - g.createdAt, engine::kVideoReadyTimeoutSeconds, 2 * kFrame);
    EXPECT_TRUE(h.logged("the intro video was not ready in time; it is skipped"));
    EXPECT_TRUE(h.logged("OpVid null"));
    EXPECT_DOUBLE_EQ(probe(h)->tutorialLengthAtSetup, 4) << "the tutorial that was ready still plays";
    EXPECT_TRUE(h.overlayBalanced());
    EXPECT_TRUE(h.runUntilMenu());
}

// The limit runs from the start of the intro: its 4 s length plus 5 s of grace gives 9 s. The
// pause at 1 s keeps the video from ending by itself, but does not move that limit.
TEST(BoundedWaits, AVideoThatNeverEndsCountsAsFinishedAfterItsLength) {
    LessonHarness h;
    h.addProbeGame(GAME_TYPE::A1, playing(1), levelOf(record({"op"})));
    h.setVideo("op", ready(0.5, 4));
    h.play(LessonHarness::lesson({Entry(GAME_TYPE::A1, 1, true)}));
    // The manager may not exist yet in the first frames, so it is tested before it is asked.
    ASSERT_TRUE(
        h.runUntil([&] { return h.videoManager() && h.videoManager()->isPlaying(VideoRole::Intro); }, 5));
    const double started = h.now();
    h.advance(1);
    h.videoManager()->YTPOP->pause(); // a stream that stalls
    ASSERT_TRUE(h.runUntilSetupGame(0));
    EXPECT_NEAR(h.games()[0].setupGameAt - started, 4 + GameSceneVideoManager::kVideoEndGraceSeconds,
                2 * kFrame);
    EXPECT_TRUE(h.logged("the intro video did not finish in time; it is skipped"));
    EXPECT_TRUE(h.runUntilMenu());
}

// With one record in the set, level 0 asks for index -1 and level 5 for index 4; neither exists.
// The preloader then gives up without a log line, and the lesson must still run through to the
// menu.
TEST(Preloading, ANextEntryBeyondItsLevelSetPreloadsNothingAndStillPlays) {
    for (int level : {0, 5}) {
        LessonHarness h;
        h.addProbeGame(GAME_TYPE::A1, playing(1), levelOf(record({})));
        h.addProbeGame(GAME_TYPE::B11, playing(1), levelOf(record({"op"})));
        h.setVideo("op", ready(0.5, 2));
        h.play(LessonHarness::lesson({Entry(GAME_TYPE::A1, 1, true), Entry(GAME_TYPE::B11, level, true)}));
        ASSERT_TRUE(h.runUntilMenu()) << h.logText();
        EXPECT_EQ(h.logCount("of next game"), 0) << "level " << level;
        ASSERT_EQ(h.games().size(), 2u);
        EXPECT_EQ(h.games()[1].level, level);
        EXPECT_EQ(h.games()[1].doneAt, h.games()[1].setupGameAt) << "beyond its set it ends at SetupGame";
        EXPECT_TRUE(h.overlayBalanced());
    }
}
