/*
 * Plays the pipe game through the harness, with taps and simulated time, and checks what the
 * player would see and hear. Six levels serve the tests: three that can be played and three that
 * each break one rule of the level setup. The timing checks all derive from one action length of
 * 1.5 s.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Skeleton.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b62/B62Answer.h"
#include "games/observation/b62/B62GameController.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

// One step at 60 frames a second; the slack in the timing checks is counted in these.
constexpr double kFrame = 1.0 / 60;
// The figure's action lasts this long.
constexpr double kAction = 1.5;

// Levels are numbered from 1 in this order. Level 4 names a layout the template lacks, and levels
// 5 and 6 put correctIdx just below and just above the three containers.
engine::Json levels() {
    const auto record = [](const char* pipes, int right) {
        return engine::Json{{"pipes", pipes}, {"correctIdx", right}};
    };
    return {{"data",
             {record("cross", 1), record("straight", 1), record("straight", 3), record("nowhere", 1),
              record("cross", 0), record("cross", 4)}}};
}

GameHarnessOptions optionsFor(double intro = 0) {
    GameHarnessOptions o;
    o.games = registerGames({GAME_TYPE::B62});
    o.introLength = intro;
    o.templateParams = {
        {"container", "glass"},
        {"water", "water"},
        {"answers", {-5, 0, 5}},
        {"figure", {{"action", {"act"}}, {"idle", {"idle"}}, {"actionSeconds", kAction}, {"idleSeconds", 1}}},
        {"pipes",
         {{{"name", "cross"}, {"lines", {{{0, 3}, {-5, -2}}, {{-2, 3}, {5, -2}}}}},
          {{"name", "straight"}, {"lines", {{{0, 3}, {0, -2}}}}}}}};
    return o;
}

// Containers are counted from 0 here, while correctIdx counts from 1, so answer(0) is the right
// one for correctIdx 1.
struct B62Run {
    explicit B62Run(double intro = 0) : h(GAME_TYPE::B62, levels(), optionsFor(intro)) {}
    B62GameController* game() const { return h.controller<B62GameController>(); }
    engine::GameObject* answer(int i) const { return game()->Answers[static_cast<size_t>(i)].get(); }
    engine::SkeletonAnimation* figure() const {
        return game()->ani->getComponent<engine::SkeletonAnimation>();
    }
    GameHarness h;
};

TEST(B62, TheRightContainerIsTheOneCorrectIdxCountsWhateverLayoutIsShown) {
    struct Case {
        int level;
        const char* shown;
        int right;
    };
    // Levels 2 and 3 show the same layout with different right containers, which proves that the
    // record's number decides and not the drawing.
    for (const Case& c : {Case{1, "cross", 0}, Case{2, "straight", 0}, Case{3, "straight", 2}}) {
        SCOPED_TRACE(c.level);
        B62Run run;
        ASSERT_TRUE(run.h.start(c.level));
        for (const auto& layout : run.game()->pipes->children())
            EXPECT_EQ(layout->activeSelf(), layout->name() == c.shown) << layout->name();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(run.answer(i)->getComponent<B62Answer>()->isAnswer, i == c.right) << i;
        EXPECT_EQ(run.figure()->currentName(), "idle");
        run.h.tap(run.answer(c.right));
        EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
        EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0);
    }
}

TEST(B62, AWrongTapLocksEveryContainerForItsDuration) {
    B62Run run;
    ASSERT_TRUE(run.h.start(1));
    run.h.tap(run.answer(2));
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
    // At 0.4 s the lock is still closed, so neither the right container nor a wrong one makes a
    // sound.
    run.h.advance(0.4);
    run.h.tap(run.answer(0));
    run.h.tap(run.answer(1));
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0);
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
    // This reaches 0.5 s after the wrong tap, when the lock takes answers again.
    run.h.advance(0.1);
    run.h.tap(run.answer(1));
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 2) << "open again after 0.5 s";
}

TEST(B62, TheRightTapPlaysTheActionThenTheIdleWhileTheWaterRisesAndEndsOnce) {
    B62Run run;
    ASSERT_TRUE(run.h.start(1));
    run.h.tap(run.answer(0));
    const double tapped = run.h.now();
    EXPECT_EQ(run.figure()->currentName(), "action");
    EXPECT_FALSE(run.figure()->current()->loop());
    ASSERT_EQ(run.figure()->queue().size(), 1u);
    EXPECT_EQ(run.figure()->queue()[0]->name(), "idle");
    EXPECT_TRUE(run.figure()->queue()[0]->loop());
    // A wrong container is tapped while the right one plays out; silence shows that the lock did
    // not reopen.
    run.h.tap(run.answer(2));
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0) << "closed for good";

    const engine::GameObject* water = run.answer(0)->findChild("water");
    // A third of the action is 0.5 s; stopping four frames short, at about 0.43 s, stays before
    // the growth starts.
    run.h.advance(kAction / 3 - 4 * kFrame);
    EXPECT_FLOAT_EQ(water->transform().localScale().x, 1) << "the water waits a third of the action";
    // Now about 1.18 s after the tap, some 0.68 s into a growth of 1.5 s, so the scale must lie
    // strictly between its ends.
    run.h.advance(kAction / 2);
    EXPECT_GT(water->transform().localScale().x, 1.2f);
    EXPECT_LT(water->transform().localScale().x, 2.0f);
    // Reaches about 2.02 s, just past the 2.0 s at which the growth is complete.
    run.h.advance(kAction / 2 + 5 * kFrame);
    EXPECT_EQ(water->transform().localScale(), (engine::Vec3{2, 2, 1}));
    EXPECT_EQ(run.figure()->currentName(), "idle");
    EXPECT_EQ(run.answer(1)->findChild("water")->transform().localScale(), (engine::Vec3{1, 1, 1}));
    ASSERT_TRUE(run.h.runUntilDone(5));
    // The wait of 0.5 s, the growth of 1.5 s and the closing pause of 2 s make 4 s in all.
    EXPECT_NEAR(run.h.doneAt() - tapped, 4.0 / 3 * kAction + 2, 3 * kFrame);
    // Time runs on after the end so that a second end report would be counted.
    run.h.advance(2);
    EXPECT_EQ(run.h.count(ContractCall::Kind::DoneGame), 1);
}

TEST(B62, ARightTapDuringTheIntroEndsTheLevelOnceRightAfterSetupGame) {
    B62Run run(/*intro=*/8);
    ASSERT_TRUE(run.h.create(1));
    run.h.advance(0.5);
    run.h.tap(run.answer(0));
    // The tap at 0.5 s leads to an end report at about 4.5 s, so at 5 s it has been made while the
    // intro of 8 s still runs. The level must hold it until SetupGame.
    run.h.advance(4.5); // the end report comes while the intro still plays
    EXPECT_FALSE(run.h.isSetUp());
    ASSERT_TRUE(run.h.runUntilDone(10));
    EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
    EXPECT_EQ(run.h.contractViolations(), std::vector<std::string>{});
}

TEST(B62, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        int level;
    };
    for (const Case& c : {Case{"a layout the template lacks", 4}, Case{"correctIdx 0", 5},
                          Case{"correctIdx past the containers", 6}}) {
        SCOPED_TRACE(c.what);
        B62Run run;
        ASSERT_TRUE(run.h.start(c.level));
        ASSERT_TRUE(run.h.runUntilDone(1));
        EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
        // Loading must still be reported once, or the game would never get as far as SetupGame,
        // where such a level ends.
        EXPECT_EQ(run.h.count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_FALSE(run.game()->answerIsAble.isOpen());
        // The idle loop is started before the level is checked, so it runs here too.
        EXPECT_EQ(run.figure()->currentName(), "idle");
    }
}

} // namespace
} // namespace kibo
