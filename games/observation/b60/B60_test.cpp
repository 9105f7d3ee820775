/*
 * Plays the hidden-part game in the harness, from loading to the end report, and checks layout,
 * sounds and timing. B60Run sets up a level set, the template parameters and a small library; each
 * run has a harness of its own, so no state passes between runs. Level 1 has its picture in the
 * library and level 2 has not. Tests reach the frames through the controller, and times are
 * compared within a few frames, since things happen on frame steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "framework/games/AnswerRing.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b60/B60Answer.h"
#include "games/observation/b60/B60GameController.h"
#include "games/observation/b60/B60Template.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

// Serves both as the template parameter and as the name looked up in the sound log.
constexpr const char* kAppear = "b60-appear";
constexpr double kFrame = 1.0 / 60;

struct B60Run {
    explicit B60Run(Lang lang = Lang::VI, uint64_t seed = 12345) {
        // "ghost" is never added to the library, which makes level 2 the missing-picture case.
        set = {{"data", {{{"imgKey", "apple"}}, {{"imgKey", "ghost"}}}}};
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::B60});
        o.lang = lang;
        o.seed = seed;
        o.templateParams = {{"backgrounds", {"b60-bg"}},
                            {"frame", "b60-frame"},
                            {"patch", "b60-patch"},
                            {"appearSounds", {kAppear}}};
        h = std::make_unique<GameHarness>(GAME_TYPE::B60, set, o);
        testing::FakeLibraryItem apple;
        apple.key = "apple";
        // The two words differ in length on purpose for the timing test, which expects the same
        // end time with either.
        apple.wordSoundVI = 1.2;
        apple.wordSoundEng = 0.8;
        h->addLibraryItem(apple);
    }
    B60GameController* game() const { return h->controller<B60GameController>(); }
    // Gives the first frame of the wanted kind in authored order, or null when there is none.
    engine::GameObject* frameWith(bool right) const {
        for (auto& a : game()->answers)
            if (a->getComponent<B60Answer>()->isCorrectAnswer == right) return a.get();
        return nullptr;
    }
    engine::GameObject* picture(const engine::GameObject* frame) const {
        return frame->findChild("khung/img");
    }
    // At SetupGame the frames still have scale 0; 1.6 s is enough for all three to appear. The
    // function must stay void, because ASSERT_TRUE leaves it with a plain return.
    void play() {
        ASSERT_TRUE(h->start(1));
        h->advance(1.6);
    }
    // Declared before the harness, so it is destroyed after it.
    engine::Json set;
    std::unique_ptr<GameHarness> h;
};

// The places are drawn at random, so the pairing of frames and places is checked under several
// seeds.
TEST(B60, EveryFrameShowsItsCandidatePartAndThePatchCoversTheRightFramesPart) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        B60Run run(Lang::VI, seed);
        ASSERT_TRUE(run.h->create(1));
        ASSERT_TRUE(run.h->runUntil([&] { return run.h->isSetUp(); }, 5));
        B60GameController* game = run.game();
        ASSERT_EQ(game->answers.size(), 3u);
        int right = 0;
        for (size_t i = 0; i < game->answers.size(); ++i) {
            const engine::GameObject* frame = game->answers[i].get();
            // The window's picture is shifted so that candidate place i sits in the window's centre.
            const engine::Vec3 shift = run.picture(frame)->transform().localPosition();
            const engine::Vec3 place = game->imgPos[i]->transform().localPosition();
            // A place at (1.5, 0) needs the picture at (-1.5, 0): the shift is the place negated.
            EXPECT_NEAR(shift.x, -place.x, 1e-5);
            EXPECT_NEAR(shift.y, -place.y, 1e-5);
            EXPECT_EQ(run.picture(frame)->getComponent<engine::ui::Image>()->sprite(),
                      run.h->find("GameZone/Tv/img")->getComponent<engine::SpriteRenderer>()->sprite());
            // Only the right frame is tied to the patch, so a wrong frame's part stays visible in
            // the picture.
            if (frame->getComponent<B60Answer>()->isCorrectAnswer) {
                ++right;
                const engine::Vec3 patch = game->whiteImage->transform().localPosition();
                EXPECT_NEAR(patch.x, place.x, 1e-5);
                EXPECT_NEAR(patch.y, place.y, 1e-5);
            }
        }
        EXPECT_EQ(right, 1);
        // The lock is already open once the level is laid out, before any frame has appeared.
        EXPECT_TRUE(game->answerIsAble);
    }
}

TEST(B60, FramesAppearAtSetupGameWithASoundEach) {
    B60Run run;
    ASSERT_TRUE(run.h->start(1));
    for (auto& a : run.game()->answers)
        EXPECT_EQ(a->transform().localScale().x, 0.0f);
    run.h->advance(1.6);
    const auto times = run.h->soundTimes(kAppear);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], run.h->setupGameAt(), kFrame);
    // Three sounds have two gaps between them, which together take 1.0 s.
    EXPECT_NEAR(times[2] - times[0], 1.0, 2 * kFrame);
    for (auto& a : run.game()->answers)
        EXPECT_FLOAT_EQ(a->transform().localScale().x, 1.0f);
    // The radius comes from the template's ring row.
    EXPECT_FLOAT_EQ(run.game()->answers[0]->getComponent<AnswerRing>()->radius, 1.05f);
}

// Covers the win in three languages. Vietnamese and English each hear their own word, and
// Indonesian hears none, yet the end report comes at the same time in each case.
TEST(B60, TheRightFrameFliesOntoThePatchThenTheWordThenTheEndAtThreePointSixSeconds) {
    struct Case {
        Lang lang;
        const char* word; // the word clip heard, or none
    };
    for (const Case& c :
         {Case{Lang::VI, "item0_vi"}, Case{Lang::ENG, "item0_eng"}, Case{Lang::INDO, nullptr}}) {
        SCOPED_TRACE(std::string(langName(c.lang)));
        B60Run run(c.lang);
        run.play();
        engine::GameObject* right = run.frameWith(true);
        run.h->tap(right);
        const double tapped = run.h->now() - kFrame; // the press frame
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
        EXPECT_EQ(right->getComponent<engine::LineRenderer>()->color(), AnswerRing::kRightColor);
        // The word starts 0.6 s after the tap, when the flight is over; 0.65 s leaves a small
        // margin.
        run.h->advance(0.65);
        // World positions are compared, because the window and the patch have different parents.
        const engine::Vec3 window = right->findChild("khung")->transform().position();
        const engine::Vec3 patch = run.game()->whiteImage->transform().position();
        EXPECT_NEAR(window.x, patch.x, 1e-4);
        EXPECT_NEAR(window.y, patch.y, 1e-4);
        // The frame's picture is the window's: it flies with it.
        auto* framePicture = right->findChild("khung")->getComponent<engine::SpriteRenderer>();
        ASSERT_NE(framePicture, nullptr);
        EXPECT_EQ(framePicture->sprite()->name, "b60-frame");
        // The answer itself has no sprite, so no empty frame is left behind when the window flies
        // off.
        EXPECT_EQ(right->getComponent<engine::SpriteRenderer>(), nullptr);
        ASSERT_TRUE(run.h->runUntilDone(5));
        // The end comes 3.0 s after the 0.6 s flight, whether the word lasts 1.2 s or 0.8 s or is
        // not there at all.
        EXPECT_NEAR(run.h->doneAt() - tapped, 3.6, 2 * kFrame);
        if (c.word) {
            const auto words = run.h->soundTimes(c.word);
            ASSERT_EQ(words.size(), 1u);
            EXPECT_NEAR(words[0] - tapped, 0.6, 2 * kFrame);
        } else {
            EXPECT_EQ(run.h->soundCount("item0_vi") + run.h->soundCount("item0_eng"), 0);
        }
    }
}

// A wrong tap closes the lock for as long as the pulse runs, and then the child may try again.
TEST(B60, AWrongTapPulsesAndReopensTheFrames) {
    B60Run run;
    run.play();
    engine::GameObject* wrong = run.frameWith(false);
    run.h->tap(wrong);
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_FALSE(run.game()->answerIsAble);
    run.h->tap(run.frameWith(true));
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 0) << "taps are locked during the pulse";
    // Waits for the lock itself and not for a fixed time, so the test does not depend on the
    // pulse's length.
    ASSERT_TRUE(run.h->runUntil([&] { return run.game()->answerIsAble.isOpen(); }, 3));
    EXPECT_FALSE(wrong->getComponent<AnswerRing>()->isShown());
    EXPECT_EQ(wrong->findChild("khung")->transform().localPosition().x, 0.0f) << "a wrong frame stays home";
}

TEST(B60, AMissingPictureEndsTheLevelAtSetupGame) {
    B60Run run;
    ASSERT_TRUE(run.h->start(2));
    ASSERT_TRUE(run.h->runUntilDone(1));
    // Nothing is played or waited for: the end report falls at the very moment of SetupGame.
    EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
    // The loading report must still go out, and just once, although the picture could not be had.
    EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
    EXPECT_EQ(run.h->soundCount(kAppear), 0);
}

} // namespace
} // namespace kibo
