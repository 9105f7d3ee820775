/*
 * Plays D46 in a game harness with one-record levels and checks the order and timing of the
 * boards, the lock on taps, the sparkle, the spoken word and the end. D46Run builds the harness
 * and finds boards by name or by whether they are right. Most tests first wait for the answer lock
 * to open, since taps before that are ignored, then let the boards finish growing and tap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d46/D46Answer.h"
#include "games/math/d46/D46GameController.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
constexpr double kWordSeconds = 1.25;

// One harness with D46 and a single level. With `served` false the library has no item for the
// right answer, which makes the game run without a spoken word. Two frames are given for the board
// animation.
struct D46Run {
    D46Run(std::vector<std::string> nums, std::vector<std::string> daus, std::vector<std::string> answers,
           Lang lang = Lang::VI, bool served = true) {
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::D46});
        o.lang = lang;
        o.templateParams = {{"appearSounds", {"appear"}}, {"boardFrames", {"frame-1", "frame-2"}}};
        engine::Json record = {{"nums", nums}, {"daus", daus}, {"answers", answers}};
        h = std::make_unique<GameHarness>(GAME_TYPE::D46, engine::Json{{"data", {record}}}, o);
        if (served && !answers.empty())
            for (const char* suffix : {"_vl", "_eng"}) {
                testing::FakeLibraryItem item;
                // Stored under both language keys, for example "5_vl" and "5_eng", with
                // differently named clips, so that a sound count shows the language.
                item.key = answers[0] + suffix;
                item.wordSoundVIName = "word_vl";
                item.wordSoundEngName = "word_eng";
                item.wordSoundVI = item.wordSoundEng = kWordSeconds;
                h->addLibraryItem(item);
            }
    }
    D46GameController* game() const { return h->controller<D46GameController>(); }
    engine::GameObject* label(const std::string& board) const {
        return h->find("GameZone/" + board)->findChild("board")->findChild("w");
    }
    std::string text(const std::string& board) const {
        return label(board)->getComponent<engine::TextRenderer>()->text();
    }
    // Finds a board by its flag, since the boards are shuffled. The flag is set once the numbers
    // and signs are in; before that it is false on each board and answer(true) gives null.
    // answer(false) gives the first wrong board in shuffled order.
    engine::GameObject* answer(bool right) const {
        for (auto& b : game()->answers)
            if (b->getComponent<D46Answer>()->isAnswer == right) return b.get();
        return nullptr;
    }
    std::unique_ptr<GameHarness> h;
};

// Follows the boards one by one at 0.5 s each, then checks that the lock opens one step after the
// last. The two-number case carries a surplus sign "-", which must not appear: "pt2" keeps its
// empty text and scale 0.
TEST(D46, NumbersAndSignsComeInHalfASecondEachThenTheAnswerBoardsOpen) {
    struct Case {
        std::vector<std::string> nums, daus;
        std::vector<const char*> order; // boards in the order they come in
    };
    const Case cases[] = {
        {{"2", "3"}, {"+", "-"}, {"Qv1", "pt1", "Qv2"}},
        {{"1", "2", "3"}, {"+", "+"}, {"Qv1", "pt1", "Qv2", "pt2", "Qv3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nums.size());
        D46Run run(c.nums, c.daus, {"5", "4", "6"});
        ASSERT_TRUE(run.h->start(1));
        const double start = run.h->setupGameAt();
        // Animation 1 must run on the three number boards, even on "Qv3" when the level has two
        // numbers.
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(run.h->find("GameZone/Qv" + std::to_string(i))
                          ->getComponent<engine::SkeletonAnimation>()
                          ->current()
                          ->index(),
                      1);
        for (size_t k = 0; k < c.order.size(); ++k) {
            // A scale above 0 marks the arrival. Growth shows only once the tween has run, hence
            // the tolerance of two frames.
            ASSERT_TRUE(
                run.h->runUntil([&] { return run.label(c.order[k])->transform().localScale().x > 0; }, 3));
            EXPECT_NEAR(run.h->now() - start, 0.5 * static_cast<double>(k), 2 * kFrame) << c.order[k];
            // Numbers stand at even places and signs at odd ones, so half of k is the index in
            // either list: k = 3 is "pt2" with sign 1, k = 4 is "Qv3" with number 2.
            const size_t n = k / 2;
            EXPECT_EQ(run.text(c.order[k]), k % 2 == 0 ? c.nums[n] : c.daus[n]);
        }
        if (c.nums.size() == 2) {
            EXPECT_EQ(run.text("pt2"), "");
            EXPECT_EQ(run.label("pt2")->transform().localScale().x, 0);
        }
        EXPECT_FALSE(run.game()->answerIsAble.isOpen());
        ASSERT_TRUE(run.h->runUntil([&] { return run.game()->answerIsAble.isOpen(); }, 3));
        EXPECT_NEAR(run.h->now() - start, 0.5 * static_cast<double>(c.order.size()), 2 * kFrame);
        // One sound for each number or sign and a single one for the answer boards together: 3 + 1
        // = 4, or 5 + 1 = 6.
        EXPECT_EQ(run.h->soundCount("appear"), static_cast<int>(c.order.size()) + 1);
        // Longer than the 0.5 s of growth, so the boards have reached their full scale of 1.5.
        run.h->advance(0.6);
        for (auto& b : run.game()->defaultAn)
            EXPECT_NEAR(b->transform().localScale().x, 1.5f, 1e-4);
    }
}

// The right board is tapped twice after the wrong one: at 0.3 s, inside the 0.5 s pause, where it
// is ignored, and at 0.3 + 0.25 = 0.55 s, where it counts.
TEST(D46, AWrongTapBlocksTapsForHalfASecond) {
    D46Run run({"2", "3"}, {"+"}, {"5", "4", "6"});
    ASSERT_TRUE(run.h->start(1));
    ASSERT_TRUE(run.h->runUntil([&] { return run.game()->answerIsAble.isOpen(); }, 3));
    run.h->advance(0.6);
    run.h->tap(run.answer(false));
    run.h->advance(0.3);
    run.h->tap(run.answer(true));
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 0)
        << "the right board within 0.5 s of a wrong tap";
    run.h->advance(0.25);
    run.h->tap(run.answer(true));
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
    ASSERT_TRUE(run.h->runUntilDone(10));
}

// Runs with and without a spoken word. From the tap to the end it takes 0.5 + 0.5 + 1.25 + 2 =
// 4.25 s with the word and 0.5 + 2 = 2.5 s without, because the wait before the word is dropped
// along with it.
TEST(D46, TheRightBoardSparklesAndTheGameEndsAfterItsWord) {
    for (bool served : {true, false}) {
        SCOPED_TRACE(served);
        D46Run run({"9", "4"}, {"-"}, {"5", "3", "6"}, Lang::VI, served);
        ASSERT_TRUE(run.h->start(1));
        ASSERT_TRUE(run.h->runUntil([&] { return run.game()->answerIsAble.isOpen(); }, 3));
        run.h->advance(0.6);
        engine::GameObject* right = run.answer(true);
        EXPECT_EQ(right->findChild("content")->findChild("w")->getComponent<engine::TextRenderer>()->text(),
                  "5");
        const double tapped = run.h->now();
        run.h->tap(right);
        engine::GameObject* sparkle = run.game()->partiSys.get();
        EXPECT_NEAR(sparkle->transform().position().x, right->transform().position().x, 1e-4);
        EXPECT_EQ(sparkle->getComponent<engine::ParticleEffect>()->plays().size(), 1u);
        // Tapped straight after the win: silence shows that the lock stays closed for wrong boards
        // too.
        run.h->tap(run.answer(false));
        EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 0) << "no taps after the win";
        ASSERT_TRUE(run.h->runUntilDone(10));
        EXPECT_NEAR(run.h->doneAt() - tapped, served ? 0.5 + 0.5 + kWordSeconds + 2 : 0.5 + 2, 3 * kFrame);
    }
}

// Indonesian shares the English clip; Vietnamese has its own.
TEST(D46, TheSpokenAnswerByLanguage) {
    for (auto [lang, clip] : {std::pair{Lang::VI, "word_vl"}, std::pair{Lang::ENG, "word_eng"},
                              std::pair{Lang::INDO, "word_eng"}}) {
        SCOPED_TRACE(langName(lang));
        D46Run run({"2", "3"}, {"+"}, {"5", "4", "6"}, lang);
        ASSERT_TRUE(run.h->start(1));
        ASSERT_TRUE(run.h->runUntil([&] { return run.game()->answerIsAble.isOpen(); }, 3));
        run.h->advance(0.6);
        run.h->tap(run.answer(true));
        ASSERT_TRUE(run.h->runUntilDone(10));
        EXPECT_EQ(run.h->soundCount(clip), 1);
    }
}

// Each record breaks one rule: a single number, four numbers, three numbers with one sign, four
// answers for three boards, and no answers. The game must report ready once and end at the time of
// SetupGame, without playing.
TEST(D46, RecordsItCannotServeAreReadyOnceAndEndAtSetupGame) {
    struct Case {
        std::vector<std::string> nums, daus, answers;
    };
    const Case cases[] = {{{"1"}, {}, {"1"}},
                          {{"1", "2", "3", "4"}, {"+", "+", "+"}, {"10"}},
                          {{"1", "2", "3"}, {"+"}, {"6"}},
                          {{"1", "2"}, {"+"}, {"3", "4", "5", "6"}},
                          {{"1", "2"}, {"+"}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nums.size());
        D46Run run(c.nums, c.daus, c.answers);
        ASSERT_TRUE(run.h->start(1));
        ASSERT_TRUE(run.h->runUntilDone(1));
        EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
    }
}

} // namespace
} // namespace kibo
