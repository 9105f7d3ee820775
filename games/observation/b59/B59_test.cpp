/*
 * Plays whole levels in a simulated harness and checks board, entrance, rings, taps and the end
 * report. The shared fixture offers three levels: one playable, one whose key the library lacks
 * and one whose item has no picture. Tests advance simulated time themselves, so sounds and
 * reports can be compared by time. Those about taps first wait for the board and the entrance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/games/AnswerRing.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b59/B59Answer.h"
#include "games/observation/b59/B59GameController.h"
#include "games/observation/b59/B59Template.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr const char* kAppear = "b59-appear";
// One frame at 60 per second, used as the unit of timing tolerance.
constexpr double kFrame = 1.0 / 60;

// Makes a level set with one record per key, so the position of a key, counted from 1, is its
// level number.
engine::Json levelsOf(std::initializer_list<const char*> keys) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (const char* key : keys)
        set["data"].push_back({{"imgNameKey", key}});
    return set;
}

// `intro` is the intro's length in seconds. The default of 0 lets a test reach SetupGame without
// waiting for an intro.
GameHarnessOptions optionsFor(double intro = 0) {
    GameHarnessOptions o;
    o.games = registerGames({GAME_TYPE::B59});
    o.introLength = intro;
    o.templateParams = {
        {"backgrounds", {"b59-bg-1", "b59-bg-2"}}, {"tv", "b59-tv"}, {"appearSounds", {kAppear}}};
    return o;
}

struct B59Run {
    // "ghost" is never added to the library, so level 2 fails at the fetch. "blank" is added
    // without an image, so level 3 gets an item but no picture.
    explicit B59Run(double intro = 0, bool check = true) : set(levelsOf({"apple", "ghost", "blank"})) {
        GameHarnessOptions o = optionsFor(intro);
        o.checkContract = check;
        h = std::make_unique<GameHarness>(GAME_TYPE::B59, set, o);
        h->addLibraryItems({"apple"});
        testing::FakeLibraryItem blank;
        blank.key = "blank";
        blank.image = false;
        h->addLibraryItem(blank);
    }
    B59GameController* game() const { return h->controller<B59GameController>(); }
    engine::GameObject* answer(int i) const { return game()->answers[static_cast<size_t>(i)].get(); }
    // The right answer is drawn at random, so tests find it by its flag. Before the board is built
    // no flag is set, and this returns null.
    engine::GameObject* right() const {
        for (auto& a : game()->answers)
            if (a->getComponent<B59Answer>()->isCorrectAnswer) return a.get();
        return nullptr;
    }
    // Returns the first unflagged answer in the shuffled list. It means something only once the
    // board is built, since before that all answers are unflagged.
    engine::GameObject* wrong() const {
        for (auto& a : game()->answers)
            if (!a->getComponent<B59Answer>()->isCorrectAnswer) return a.get();
        return nullptr;
    }
    AnswerRing* ring(const engine::GameObject* a) const { return a->getComponent<AnswerRing>(); }
    // Start level 1 and let the four answers grow into view.
    void play() {
        ASSERT_TRUE(h->start(1));
        ASSERT_TRUE(h->runUntil([&] { return game()->isBoardBuilt(); }, 5));
        // Three seconds cover the growth of all four answers, which come one after another.
        h->advance(3);
    }
    engine::Json set;
    std::unique_ptr<GameHarness> h;
};

// The size factor multiplies all axes alike, so x stands for the whole scale.
float pictureScale(const engine::GameObject* obj) {
    return obj->transform().localScale().x;
}

TEST(B59, TheBoardCarriesTheFourSizesOnceEachAndTheTelevisionCopiesTheRightOne) {
    // Several seeds vary the shuffle and the right answer, so the checks do not rest on one lucky
    // draw.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        engine::Json set = levelsOf({"apple"});
        GameHarnessOptions o = optionsFor();
        o.seed = seed;
        GameHarness h(GAME_TYPE::B59, set, o);
        h.addLibraryItems({"apple"});
        ASSERT_TRUE(h.start(1));
        auto* game = h.controller<B59GameController>();
        ASSERT_TRUE(h.runUntil([&] { return game->isBoardBuilt(); }, 5));
        std::vector<float> sizes;
        int right = 0;
        for (auto& a : game->answers) {
            const engine::GameObject* picture = a->findChild("img");
            sizes.push_back(pictureScale(picture));
            EXPECT_EQ(picture->getComponent<engine::SpriteRenderer>()->sprite(), game->img);
            if (a->getComponent<B59Answer>()->isCorrectAnswer) {
                ++right;
                // Equal scales on the television and the flagged answer are what makes that answer
                // right.
                EXPECT_FLOAT_EQ(pictureScale(game->TV->findChild("Ani")), pictureScale(picture));
            }
        }
        // Positions are random, so sorting lets the test compare the set of sizes: each factor
        // once, none repeated or left out.
        std::sort(sizes.begin(), sizes.end());
        EXPECT_EQ(sizes, (std::vector<float>{0.4f, 0.7f, 1.0f, 1.3f}));
        EXPECT_EQ(right, 1);
        EXPECT_EQ(h.find("TV/Ani")->getComponent<engine::SpriteRenderer>()->sprite(), game->img);
        // Built once: later frames leave the sizes alone.
        h.advance(1);
        // A second build would multiply the factors again and turn 1.3 into 1.69, for example,
        // which this comparison would catch.
        std::vector<float> again;
        for (auto& a : game->answers)
            again.push_back(pictureScale(a->findChild("img")));
        std::sort(again.begin(), again.end());
        EXPECT_EQ(again, sizes);
    }
}

TEST(B59, AnswersGrowInOrderWithTheAppearSoundWhileTheIntroStillPlays) {
    B59Run run(/*intro=*/8);
    // This uses create and not start, because the test has to look at the level before SetupGame.
    ASSERT_TRUE(run.h->create(1));
    ASSERT_TRUE(run.h->runUntil([&] { return run.game()->isBoardBuilt(); }, 5));
    run.h->advance(4);
    // The intro lasts 8 seconds, so SetupGame has not run although the entrance is over.
    EXPECT_FALSE(run.h->isSetUp());
    const auto times = run.h->soundTimes(kAppear);
    // One sound per answer. The gaps of more than half a second show that a sound waits for the
    // growth before it.
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_GT(times[i], times[i - 1] + 0.5);
    for (int i = 1; i <= 4; ++i) {
        const engine::Vec3 s = run.h->find("Answers/Answer" + std::to_string(i))->transform().localScale();
        // The growth ends at 1.1 in x while z stays at 1, so the entrance is flat, unlike the size
        // factors on the pictures.
        EXPECT_FLOAT_EQ(s.x, 1.1f);
        EXPECT_FLOAT_EQ(s.z, 1.0f);
    }
}

TEST(B59, EachAnswerCarriesAHiddenRingOfItsTapRadius) {
    B59Run run;
    run.play();
    for (auto& a : run.game()->answers) {
        EXPECT_FLOAT_EQ(run.ring(a.get())->radius, 0.95f);
        EXPECT_FALSE(run.ring(a.get())->isShown());
    }
}

TEST(B59, AWrongTapPulsesRedTwiceLockingTapsThenTheRightTapEndsTheLevelTwoSecondsLater) {
    B59Run run;
    run.play();
    engine::GameObject* wrong = run.wrong();
    engine::GameObject* right = run.right();
    run.h->tap(wrong);
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_TRUE(run.ring(wrong)->isShown());
    EXPECT_EQ(wrong->getComponent<engine::LineRenderer>()->color(), AnswerRing::kWrongColor);
    // Widths over the pulse: up to full width and back to nothing, twice.
    int peaks = 0, troughs = 0;
    // The loop follows the ring's width and counts turning points. A peak is counted on the first
    // frame that is narrower than the last, a trough on the first that is wider again.
    float last = run.ring(wrong)->width();
    bool rising = true;
    run.h->tap(right); // during the pulse: ignored
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 0);
    while (run.ring(wrong)->isShown()) {
        run.h->frames(1);
        const float w = run.ring(wrong)->width();
        if (rising && w < last) ++peaks, rising = false;
        if (!rising && w > last) ++troughs, rising = true;
        last = w;
        EXPECT_LE(w, AnswerRing::kRingWidth + 1e-6f);
        // Fails the test if the ring never hides, where the loop would otherwise run forever.
        ASSERT_LT(run.h->now(), 10.0);
    }
    EXPECT_EQ(peaks, 2);
    // Two pulses have one trough between them. The final fall ends with the ring hidden and never
    // turns upward, so it is not counted.
    EXPECT_EQ(troughs, 1);
    // The lock has reopened by itself after the pulse, which the right tap below depends on.
    EXPECT_TRUE(run.game()->answerIsAble);

    run.h->tap(right);
    const double tapped = run.h->now();
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
    EXPECT_TRUE(run.ring(right)->isShown());
    EXPECT_EQ(right->getComponent<engine::LineRenderer>()->color(), AnswerRing::kRightColor);
    EXPECT_FLOAT_EQ(run.ring(right)->width(), AnswerRing::kRingWidth);
    run.h->tap(wrong); // the lock stays closed after the right answer
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    ASSERT_TRUE(run.h->runUntilDone(5));
    // Reports fall on frame boundaries, so two frames, about 0.033 seconds, are allowed around the
    // 2 seconds.
    EXPECT_NEAR(run.h->doneAt() - tapped, 2.0, 2 * kFrame);
}

// The board accepts taps before SetupGame, so a level can be won during the intro. Its end then
// has to wait for SetupGame and must count once for the runner.
TEST(B59, ARightTapDuringTheIntroEndsTheLevelOnceRightAfterSetupGame) {
    B59Run run(/*intro=*/8);
    ASSERT_TRUE(run.h->create(1));
    ASSERT_TRUE(run.h->runUntil([&] { return run.game()->isBoardBuilt(); }, 5));
    run.h->advance(3);
    run.h->tap(run.right());
    // The report is due 2 seconds after the tap, so 2.5 seconds take the run past it with the 8
    // second intro still going.
    run.h->advance(2.5); // the end report comes while the intro still plays
    EXPECT_FALSE(run.h->isSetUp());
    ASSERT_TRUE(run.h->runUntilDone(10));
    EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
    run.h->advance(3);
    int ends = 0;
    // Each report that was not ignored adds one, as the comparison yields a bool.
    for (const ContractCall& c : run.h->calls())
        ends += c.kind == ContractCall::Kind::DoneGame && c.outcome != DoneGameOutcome::Ignored;
    EXPECT_EQ(ends, 2) << "the game's one early report and the runner's honouring of it";
    EXPECT_EQ(run.h->contractViolations(), std::vector<std::string>{});
}

TEST(B59, ALevelThatCannotBePlayedReportsReadyOnceAndEndsAtSetupGame) {
    struct Case {
        const char* what;
        int level;
        double intro;
        const char* log;
    };
    // The set holds three levels, so 9 lies beyond it. Levels 2 and 3 are the fixture's missing
    // item and its item without a picture.
    const Case cases[] = {
        {"beyond the set, no intro", 9, 0, "Out Level"},
        {"beyond the set, with an intro", 9, 3, "Out Level"},
        {"a key the library lacks", 2, 0, "Can't Dowload Asset!"},
        {"an item without a picture", 3, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B59Run run(c.intro);
        ASSERT_TRUE(run.h->start(c.level));
        // One second is less than the 2 second wait after a right answer, so passing shows that an
        // unplayable level skips that wait.
        ASSERT_TRUE(run.h->runUntilDone(1));
        EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
        // Beyond the set, both SetupVid and SetupGameData deal with the failure, yet ready may be
        // reported just once.
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_FALSE(run.game()->isBoardBuilt());
        // The item without a picture ends the level with no message of its own, so that case has
        // no text to look for.
        if (c.log) {
            EXPECT_TRUE(run.h->logged(c.log));
        }
    }
}

} // namespace
} // namespace kibo
