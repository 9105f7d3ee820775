/*
 * Plays the copy-the-line game through GameHarness with pressed, moved and released touches, and
 * checks the controller's state, sounds, log and end time. A9Run starts the game from dot counts
 * and a fixed seed, then turns dot numbers into touches at the play grid's world positions. The
 * expected dots come from the controller's own lists, so a test has to start the level before it
 * reads them. Time moves on only through the harness.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/memory/a9/A9DotScript.h"
#include "games/memory/a9/A9GameController.h"

namespace kibo {
namespace {

using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
constexpr double kGrowSeconds = 3.0; // the template's lineAnimationDuration

// Each count becomes one record, so {4} gives {"data": [{"index": 4}]}; the tests here pass one
// count and start level 1.
engine::Json levelsOf(std::initializer_list<int> counts) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (int n : counts)
        set["data"].push_back({{"index", n}});
    return set;
}

// The seed decides the random picks, so a failing run can be repeated; h is built with the
// parameters and seed from options().
struct A9Run {
    explicit A9Run(std::initializer_list<int> counts, uint64_t seed = 9)
        : h(GAME_TYPE::A9, levelsOf(counts), options(seed)) {}
    static GameHarnessOptions options(uint64_t seed) {
        GameHarnessOptions o;
        o.seed = seed;
        o.games = registerGames({GAME_TYPE::A9});
        o.templateParams = {{"background", "bg"},
                            {"board", "board"},
                            {"dot", "dot"},
                            {"clipTouch", "touch"},
                            {"clipUnTouch", "untouch"}};
        return o;
    }
    A9GameController* game() const { return h.controller<A9GameController>(); }
    engine::Vec3 playDot(int index) const {
        return h.find("DotsPlay/Dot" + std::to_string(index))->transform().position();
    }
    // A play dot of no index in the example line.
    int wrongDot() const {
        // With all nine dots in the line there is no wrong one and the result is -1, which names
        // no dot. The callers use three-dot lines, which leave six.
        for (int i = 0; i < 9; ++i)
            if (std::find(game()->indexTrueList.begin(), game()->indexTrueList.end(), i) ==
                game()->indexTrueList.end())
                return i;
        return -1;
    }
    // n is not checked and must be below the number of dots in the line.
    int right(size_t n) const { return game()->indexTrueList[n]; }
    // The two frames after each touch give the game time to handle it before a test reads the
    // lists.
    void press(int dot) {
        h.press(playDot(dot));
        h.advance(2 * kFrame);
    }
    void moveTo(int dot) {
        h.moveTo(playDot(dot));
        h.advance(2 * kFrame);
    }
    void release(int dot) {
        h.release(playDot(dot));
        h.advance(2 * kFrame);
    }
    GameHarness h;
};

TEST(A9, NoLaterDotLiesOnASegmentAlreadyDrawn) {
    // The dots are picked at random, so one seed proves little; sixty different orders are tried.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        A9Run run({9}, seed);
        ASSERT_TRUE(run.h.start(1));
        const auto& pts = run.game()->points;
        ASSERT_GE(pts.size(), 2u) << "the picking stops when the candidates run out";
        ASSERT_LE(pts.size(), 9u);
        for (size_t i = 1; i < pts.size(); ++i) {
            const engine::Vec3 a = pts[i - 1]->transform().localPosition();
            const engine::Vec3 b = pts[i]->transform().localPosition();
            // Starts behind the segment's end, so only dots picked later are checked. A dot picked
            // earlier may lie on it: a row's middle first, then its two ends, is allowed.
            for (size_t j = i + 1; j < pts.size(); ++j)
                EXPECT_FALSE(A9GameController::IsCBetweenAB(a, b, pts[j]->transform().localPosition()))
                    << "dot " << j << " on segment " << i - 1 << "-" << i;
        }
    }
    // After the two ends of a row, its middle dot never comes.
    EXPECT_TRUE(A9GameController::IsCBetweenAB({-1, 1, 0}, {1, 1, 0}, {0, 1, 0}));
    // The point (0, 0) is level with the middle of the segment but one unit below it, so it is not
    // between.
    EXPECT_FALSE(A9GameController::IsCBetweenAB({-1, 1, 0}, {1, 1, 0}, {0, 0, 0}));
}

TEST(A9, TheExampleGrowsToItsShapeInItsTime) {
    A9Run run({4});
    ASSERT_TRUE(run.h.start(1));
    const auto* line = run.game()->lineXample->lr.get();
    const std::vector<engine::Vec3> shape = run.game()->linePoints;
    ASSERT_EQ(shape.size(), 4u);
    // Four dots make three segments, each taking a quarter of the 3 s: 3 * 3.0 / 4 = 2.25 s.
    const double full = 3 * kGrowSeconds / 4;
    run.h.advance(full - 0.1);
    EXPECT_NE(line->positions().back().x, shape.back().x);
    // Goes two frames past 2.25 s, so that the stepping of frames cannot leave the last point just
    // short.
    run.h.advance(0.1 + 2 * kFrame);
    for (size_t i = 0; i < shape.size(); ++i) {
        EXPECT_NEAR(line->positions()[i].x, shape[i].x, 1e-4f);
        EXPECT_NEAR(line->positions()[i].y, shape[i].y, 1e-4f);
    }
}

TEST(A9, CopiesAreJudgedDotByDot) {
    struct Case {
        const char* what;
        int count;
        bool growing; // draw while the example still grows
    };
    const Case cases[] = {{"a copy after the growth", 3, false}, {"a copy while the example grows", 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        A9Run run({c.count});
        ASSERT_TRUE(run.h.start(1));
        // By the timing of the growth test, three dots need 2 * 3.0 / 3 = 2 s, so the full 3 s
        // surely finish the example.
        if (!c.growing) run.h.advance(kGrowSeconds);
        // A wrong start collects every dot touched, right ones too, and is wiped on release.
        run.press(run.wrongDot());
        run.moveTo(run.right(0));
        // Two dots are held although the second is right: after a wrong start nothing is filtered
        // out.
        EXPECT_EQ(run.game()->indexPlayingList.size(), 2u);
        EXPECT_TRUE(run.game()->isPlayingFalse);
        run.release(run.right(0));
        EXPECT_TRUE(run.game()->indexPlayingList.empty());
        EXPECT_TRUE(run.game()->linePlay->points.empty());
        // The wiped copy sounds "untouch" once and never the harness's incorrect sound; the two
        // dots collected gave a single "touch".
        EXPECT_EQ(run.h.soundCount("untouch"), 1);
        EXPECT_EQ(run.h.soundCount("touch"), 1);
        EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0);
        // A right start keeps its dots when lifted and goes on from a new press.
        run.press(run.right(0));
        run.moveTo(run.wrongDot());
        run.moveTo(run.right(0));
        EXPECT_EQ(run.game()->indexPlayingList, std::vector<int>{run.right(0)}) << "no wrong dot, no repeat";
        run.moveTo(run.right(1));
        run.release(run.right(1));
        EXPECT_EQ(run.game()->pointRight, 2);
        // The copy goes on from its last right dot, which is pressed again without being counted
        // twice.
        run.press(run.right(1));
        run.moveTo(run.right(2));
        // Taken two frames after the last move, so the 2 s until the end appear up to two frames
        // shorter here; the check below allows three frames either way.
        const double done = run.h.now();
        EXPECT_FALSE(run.game()->isPlaying) << "complete: input closed";
        EXPECT_TRUE(run.h.logged("Doneeeee"));
        EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
        // Lifting the finger after completion must not wipe the copy or stop the end that is
        // already on its way.
        run.release(run.right(2));
        ASSERT_TRUE(run.h.runUntilDone(5));
        EXPECT_NEAR(run.h.doneAt() - done, 2.0 - 2 * kFrame, 3 * kFrame);
    }
}

// One dot has no segment to draw, so the press alone completes the line, with no move needed.
TEST(A9, AOneDotLineIsCopiedByTheFirstPress) {
    A9Run run({1});
    ASSERT_TRUE(run.h.start(1));
    ASSERT_EQ(run.game()->indexTrueList.size(), 1u);
    run.press(run.right(0));
    EXPECT_FALSE(run.game()->isPlaying);
    run.release(run.right(0));
    ASSERT_TRUE(run.h.runUntilDone(5));
}

TEST(A9, LevelsThatCannotBePlayedEndAtSetupGame) {
    // Zero and negative counts still start, then end within one frame with a log line instead of
    // waiting for a copy that cannot be made.
    for (int count : {0, -2}) {
        SCOPED_TRACE(count);
        A9Run run({count});
        ASSERT_TRUE(run.h.start(1));
        ASSERT_TRUE(run.h.runUntilDone(1));
        EXPECT_LE(run.h.doneTime(), kFrame);
        EXPECT_TRUE(run.h.logged("A9: the level cannot be played"));
    }
}

} // namespace
} // namespace kibo
