/*
 * Plays the bush game in the harness and checks the layout, the replays by bush tap and by idle
 * time, the win sequence, the tap lock and levels with something missing. B61Run builds a level
 * set, the parameters and a library, with a fresh harness for each run. Level 1 is complete, and
 * level 2 names an animal the library lacks. Most checks count or time clips by name in the
 * harness's sound log, with a few frames of tolerance.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/games/AnswerRing.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b61/B61Answer.h"
#include "games/observation/b61/B61GameController.h"
#include "games/observation/b61/B61Template.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr const char* kRustle = "b61-rustle";
// Library clip names the harness gives its first item (the heard animal): its sound and its words.
constexpr const char* kAnimalSound = "item0_object";
constexpr const char* kWordVi = "item0_vi";
constexpr const char* kWordEng = "item0_eng";
constexpr double kAnimalSeconds = 1.5;
constexpr double kFrame = 1.0 / 60;

struct B61Run {
    explicit B61Run(Lang lang = Lang::VI, double animalSeconds = kAnimalSeconds, uint64_t seed = 12345) {
        // Both levels have "dog" as the right animal; "ghost" in the second is never added to the
        // library.
        set = {{"data",
                {{{"answerNameKey", "dog"}, {"wrongAnswer1", "cat"}, {"wrongAnswer2", "bird"}},
                 {{"answerNameKey", "dog"}, {"wrongAnswer1", "ghost"}, {"wrongAnswer2", "bird"}}}}};
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::B61});
        o.lang = lang;
        o.seed = seed;
        o.templateParams = {{"backgrounds", {"b61-bg"}}, {"bush", "b61-bush"}, {"rustle", kRustle}};
        h = std::make_unique<GameHarness>(GAME_TYPE::B61, set, o);
        testing::FakeLibraryItem dog;
        dog.key = "dog";
        // A length of 0 is how a test asks for an animal without a sound.
        dog.objectSound = animalSeconds;
        dog.wordSoundVI = 1.0;
        dog.wordSoundEng = 0.7;
        h->addLibraryItem(dog);
        h->addLibraryItems({"cat", "bird"});
    }
    B61GameController* game() const { return h->controller<B61GameController>(); }
    // Gives the first answer of the wanted kind in the controller's shuffled order, or null when
    // there is none.
    engine::GameObject* answerWith(bool right) const {
        for (auto& a : game()->answers)
            if (a->getComponent<B61Answer>()->isCorrectAnswer == right) return a.get();
        return nullptr;
    }
    // Counts from 1, as the bush names do.
    engine::GameObject* bush(int i) const { return h->find("TV/Bush" + std::to_string(i)); }
    int animalPlays() const { return h->soundCount(kAnimalSound); }
    engine::Json set;
    std::unique_ptr<GameHarness> h;
};

// The right animal is always first in the controller's list, so its random place shows in the name
// of the object it was given.
TEST(B61, TheHeardAnimalHidesBehindTheBushesAndStandsAtARandomPlace) {
    std::set<std::string> places;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        B61Run run(Lang::VI, kAnimalSeconds, seed);
        ASSERT_TRUE(run.h->start(1));
        B61GameController* game = run.game();
        engine::GameObject* right = run.answerWith(true);
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(right, game->answers[0].get());
        places.insert(right->name());
        // The animal behind the bushes must be the same picture as the right answer's.
        EXPECT_EQ(run.h->find("TV/Ani")->getComponent<engine::SpriteRenderer>()->sprite(),
                  right->findChild("img")->getComponent<engine::SpriteRenderer>()->sprite());
        EXPECT_TRUE(run.h->logged("Answer: dog"));
        EXPECT_FLOAT_EQ(right->getComponent<AnswerRing>()->radius, 0.95f);
        EXPECT_FALSE(right->getComponent<AnswerRing>()->isShown());
    }
    // Over twelve seeds each of the three places must have held the right animal at least once.
    EXPECT_EQ(places.size(), 3u);
}

TEST(B61, AnswersAppearSilentlyThenTheAnimalIsHeardAndBushTapsReplayItOnceItHasPlayed) {
    B61Run run;
    ASSERT_TRUE(run.h->start(1));
    EXPECT_EQ(run.animalPlays(), 0);
    ASSERT_TRUE(run.h->runUntil([&] { return run.animalPlays() == 1; }, 3));
    const double heard = run.h->now();
    // All three answers have reached full size by the time the animal is first heard.
    for (int i = 1; i <= 3; ++i)
        EXPECT_FLOAT_EQ(run.h->find("Answers/Answer" + std::to_string(i))->transform().localScale().x, 1.0f);
    EXPECT_EQ(run.h->soundNames().size(), 1u) << "the answers appear without a sound";
    run.h->tap(run.bush(1)); // while the sound plays: nothing
    EXPECT_EQ(run.animalPlays(), 1);
    // The tap has used up some time, so the rest of the 1.5 s clip is worked out from when it
    // began, with 0.05 s to spare.
    run.h->advance(kAnimalSeconds - (run.h->now() - heard) + 0.05);
    run.h->tap(run.bush(2));
    EXPECT_EQ(run.animalPlays(), 2);
}

TEST(B61, WithoutATouchTheAnimalIsHeardAgainEverySevenSecondsAndATouchRestartsTheCount) {
    B61Run run;
    ASSERT_TRUE(run.h->start(1));
    const double start = run.h->setupGameAt();
    run.h->advance(7.1);
    ASSERT_EQ(run.animalPlays(), 2);
    // The first replay is measured from SetupGame and not from the first sound, which comes only
    // after the answers have grown.
    EXPECT_NEAR(run.h->soundTimes(kAnimalSound)[1] - start, 7.0, 2 * kFrame);
    run.h->advance(7.0);
    ASSERT_EQ(run.animalPlays(), 3);
    EXPECT_NEAR(run.h->soundTimes(kAnimalSound)[2] - start, 14.0, 3 * kFrame);
    // A touch anywhere (here on empty ground) restarts the count.
    run.h->advance(4);
    run.h->tapAt({0, 4.8f, 0});
    const double touched = run.h->now() - kFrame;
    // The touch falls about 18.1 s after SetupGame. Without it a replay would come at 21 s; at
    // about 24.6 s there is still none, and the next is due near 25.1 s.
    run.h->advance(6.5);
    EXPECT_EQ(run.animalPlays(), 3);
    run.h->advance(0.6);
    ASSERT_EQ(run.animalPlays(), 4);
    EXPECT_NEAR(run.h->soundTimes(kAnimalSound)[3] - touched, 7.0, 3 * kFrame);
    // After the right answer no replay starts.
    run.h->tap(run.answerWith(true));
    // Longer than the 7 s idle time, so a replay would be heard if the win had not stopped the
    // count.
    run.h->advance(10);
    EXPECT_EQ(run.animalPlays(), 4);
}

TEST(B61, TheRightAnimalMovesTheBushesAsideSaysItsNameAndEnds) {
    struct Case {
        Lang lang;
        const char* word;
        double wordSeconds;
    };
    // Indonesian is expected to hear the English word, as there is no third choice.
    for (const Case& c :
         {Case{Lang::VI, kWordVi, 1.0}, Case{Lang::ENG, kWordEng, 0.7}, Case{Lang::INDO, kWordEng, 0.7}}) {
        SCOPED_TRACE(std::string(langName(c.lang)));
        B61Run run(c.lang);
        ASSERT_TRUE(run.h->start(1));
        // Long enough for the answers to grow and the first sound to play, and still short of the
        // idle replay at 7 s.
        run.h->advance(3.5);
        engine::GameObject* right = run.answerWith(true);
        run.h->tap(right);
        const double tapped = run.h->now() - kFrame;
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
        EXPECT_EQ(run.h->soundCount(kRustle), 1);
        EXPECT_EQ(right->getComponent<engine::LineRenderer>()->color(), AnswerRing::kRightColor);
        // The bushes take 1.0 s to reach their places.
        run.h->advance(1.05);
        for (int i = 1; i <= 2; ++i) {
            const engine::Vec3 bush = run.bush(i)->transform().position();
            const engine::Vec3 place = run.h->find("TV/JumpPos" + std::to_string(i))->transform().position();
            EXPECT_NEAR((bush - place).length(), 0, 1e-4);
        }
        ASSERT_TRUE(run.h->runUntilDone(8));
        const auto words = run.h->soundTimes(c.word);
        ASSERT_EQ(words.size(), 1u);
        // The 1.0 s move and the 0.5 s pause come before the word.
        EXPECT_NEAR(words[0] - tapped, 1.5, 2 * kFrame);
        // The end waits for the word to finish: 1.5 + 1.0 + 2.0 = 4.5 s in Vietnamese and 1.5 +
        // 0.7 + 2.0 = 4.2 s in English.
        EXPECT_NEAR(run.h->doneAt() - tapped, 1.5 + c.wordSeconds + 2.0, 3 * kFrame);
    }
}

TEST(B61, AWrongPulseLocksTheAnswersAndNeverReopensThemAfterTheWin) {
    B61Run run;
    ASSERT_TRUE(run.h->start(1));
    run.h->advance(3.5);
    engine::GameObject* wrong = run.answerWith(false);
    run.h->tap(wrong);
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_FALSE(run.game()->answerIsAble);
    run.h->tap(run.answerWith(true));
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 0) << "taps are locked during the pulse";
    // Should the level be won while a pulse runs, the pulse's end must not reopen the answers.
    ASSERT_TRUE(run.game()->takeWin());
    EXPECT_FALSE(run.game()->takeWin()) << "one win only";
    // Gives the pulse time to run out, which is when the lock would normally open again.
    run.h->advance(2);
    EXPECT_FALSE(wrong->getComponent<AnswerRing>()->isShown());
    EXPECT_FALSE(run.game()->answerIsAble);
    run.h->tap(wrong);
    // Still one: the tap after the win was not taken.
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
}

TEST(B61, AMissingAnimalEndsTheLevelAtSetupGameWithNoAnswersShown) {
    B61Run run;
    ASSERT_TRUE(run.h->start(2));
    ASSERT_TRUE(run.h->runUntilDone(1));
    EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
    EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
    // The answers are never grown, so they keep the scale 0 they were made with.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(run.h->find("Answers/Answer" + std::to_string(i))->transform().localScale().x, 0.0f);
}

TEST(B61, AnAnimalWithoutASoundLeavesTheBushesAndTheIdleReplaysSilent) {
    B61Run run(Lang::VI, /*animalSeconds=*/0);
    ASSERT_TRUE(run.h->start(1));
    // Passes the 7 s mark, so the idle replay has been tried as well as the first play.
    run.h->advance(8);
    // Only a sound that has played out opens the replay, so here it stays shut.
    EXPECT_FALSE(run.game()->soundIsAble);
    run.h->tap(run.bush(1));
    EXPECT_EQ(run.animalPlays(), 0);
    run.h->tap(run.answerWith(true));
    // The level can still be won and ended without the animal's sound.
    EXPECT_TRUE(run.h->runUntilDone(8));
}

} // namespace
} // namespace kibo
