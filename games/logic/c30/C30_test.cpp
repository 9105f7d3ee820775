/*
 * Checks the tail-bubbles game, first dealTails by itself and then whole levels played through
 * GameHarness. optionsFor supplies the template parameters and C30Run adds the level set and the
 * library's words, so a test only starts a level, taps bubbles and advances the clock. Timing is
 * checked through the sounds played, the moment the game is done and the state of the bubbles. The
 * last test covers levels that must end without play.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/logic/c30/C30Answer.h"
#include "games/logic/c30/C30GameController.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

// Timing checks allow three of these frames, as events fall on frames and not on exact times.
constexpr double kFrame = 1.0 / 60;
// The animals' happy animations, and the animal sounds' lengths.
constexpr double kHappySeconds = 1.5;
constexpr double kWordSeconds = 1.2;

// The first three cases have the right tail among the first four, so the order stays plain, and
// "PIG" shows that case is ignored. "cat" and "owl" come later and take the kept place. "ant" is
// not in the list, so that place stays unfilled.
TEST(C30, TheLastBubbleIsKeptForTheRightTailWhenItComesFifthOrLater) {
    const std::vector<std::string> tails = {"dog", "cow", "fox", "pig", "cat", "owl"};
    struct Case {
        const char* right;
        std::vector<int> bubbles; // index in `tails` of each bubble's tail
    };
    const Case cases[] = {
        {"dog", {0, 1, 2, 3}}, {"fox", {0, 1, 2, 3}}, {"PIG", {0, 1, 2, 3}},
        {"cat", {0, 1, 2, 4}}, {"owl", {0, 1, 2, 5}}, {"ant", {0, 1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dealTails(tails, c.right), c.bubbles) << c.right;
}

// Makes one record per name, in order, so the first name is level 1.
engine::Json levelsOf(std::initializer_list<const char*> animals) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (const char* a : animals)
        set["data"].push_back({{"result", a}});
    return set;
}

// With happyFirst the happy animation gets index 0 and play index 1, the order for which the
// controller swaps its indices.
engine::Json animalSpec(const char* name, bool happyFirst) {
    const engine::Json play = {{"name", "play"}, {"seconds", 1.0}};
    const engine::Json happy = {{"name", "happy"}, {"seconds", kHappySeconds}};
    return {
        {"name", name},
        {"animations", happyFirst ? engine::Json::array({happy, play}) : engine::Json::array({play, happy})}};
}

// The gaps between the lists are used by the tests: "owl" has an animal and a sound but no tail,
// and "dog" has a tail but no animal. The sounds are capitalised, so finding them depends on the
// comparison ignoring case.
GameHarnessOptions optionsFor(Lang lang = Lang::VI, uint64_t seed = 12345) {
    GameHarnessOptions o;
    o.games = registerGames({GAME_TYPE::C30});
    o.lang = lang;
    o.seed = seed;
    o.templateParams = {
        {"animals", engine::Json::array(
                        {animalSpec("cat", false), animalSpec("raccoon", true), animalSpec("owl", false)})},
        {"tails", {"cat", "dog", "cow", "fox", "raccoon", "pig"}},
        {"sounds", {"Cat", "Raccoon", "Owl"}},
        {"bubble", "c30-bubble"},
        {"background", "c30-bg"}};
    return o;
}

struct C30Run {
    explicit C30Run(std::initializer_list<const char*> animals = {"cat"}, GameHarnessOptions o = optionsFor())
        : set(levelsOf(animals)), h(GAME_TYPE::C30, set, o) {
        // Only these two animals have words in the library; both languages get the same length but
        // different names, so a test can tell which was played.
        for (const char* key : {"cat", "raccoon"}) {
            testing::FakeLibraryItem item;
            item.key = key;
            item.wordSoundVI = kWordSeconds;
            item.wordSoundEng = kWordSeconds;
            item.wordSoundVIName = std::string(key) + "_vl";
            item.wordSoundEngName = std::string(key) + "_eng";
            h.addLibraryItem(item);
        }
    }
    C30GameController* game() const { return h.controller<C30GameController>(); }
    // Returns the first match in the controller's shuffled order, so repeated calls for a wrong
    // bubble within one level give the same one.
    engine::GameObject* bubble(bool right) const {
        for (const auto& b : game()->answers)
            if (b->getComponent<C30Answer>()->isAnswer == right) return b.get();
        return nullptr;
    }
    static std::string tailOf(const engine::GameObject* b) {
        const auto* r = b->findChild("img")->getComponent<engine::SpriteRenderer>();
        return r->sprite() ? r->sprite()->name : "";
    }
    // Declared before the harness because members are initialised in this order and the harness is
    // built from the set.
    engine::Json set;
    GameHarness h;
};

TEST(C30, FourDistinctTailsWithTheAnimalsOwnOnTheRightBubble) {
    // Deals depend on the seed, so ten of them try different places for the right tail.
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        C30Run run({"cat"}, optionsFor(Lang::VI, seed));
        ASSERT_TRUE(run.h.start(1));
        std::set<std::string> shown;
        int right = 0;
        for (const auto& b : run.game()->answers) {
            shown.insert(C30Run::tailOf(b.get()));
            right += b->getComponent<C30Answer>()->isAnswer;
        }
        // A set drops repeated names, so a size of four means that no two bubbles show the same
        // tail.
        EXPECT_EQ(shown.size(), 4u);
        EXPECT_EQ(right, 1);
        EXPECT_EQ(C30Run::tailOf(run.bubble(true)), "cat");
        EXPECT_TRUE(run.game()->animal->activeSelf());
    }
}

// The upper-case record must still find the child "raccoon" and trigger the swap. Its skeleton is
// built with happy first, so seeing "play" during the game and "happy" at the end proves that both
// indices were exchanged.
TEST(C30, ARaccoonInAnyCasePlaysItsSwappedAnimations) {
    C30Run run({"RACCOON"});
    ASSERT_TRUE(run.h.start(1));
    C30GameController* game = run.game();
    ASSERT_EQ(game->animal.get(), game->ani->findChild("raccoon"));
    EXPECT_EQ(game->firstIdx, 1);
    EXPECT_EQ(game->lastIdx, 0);
    EXPECT_EQ(game->animal->getComponent<engine::SkeletonAnimation>()->currentName(), "play");
    run.h.advance(0.5);
    run.h.tap(run.bubble(true));
    ASSERT_TRUE(run.h.runUntilDone(10));
    EXPECT_EQ(game->animal->getComponent<engine::SkeletonAnimation>()->currentName(), "happy");
    EXPECT_EQ(run.h.soundCount("raccoon_vl"), 1);
}

TEST(C30, TheAnimalPromptsEveryFiveSecondsAndEveryTapPushesItBack) {
    C30Run run;
    ASSERT_TRUE(run.h.start(1));
    const double start = run.h.now();
    // 4.9 s and then 5.1 s lie on either side of the first prompt at 5 s.
    run.h.advance(4.9);
    EXPECT_EQ(run.h.soundCount("Cat"), 0);
    run.h.advance(0.2);
    EXPECT_EQ(run.h.soundCount("Cat"), 1);
    run.h.advance(5);
    EXPECT_EQ(run.h.soundCount("Cat"), 2);
    // A wrong tap, and a second one while the bubbles are refused: both push the prompt.
    run.h.tap(run.bubble(false));
    run.h.advance(0.2);
    // Only 0.2 s into the 0.5 s refusal, so this tap makes no wrong sound, yet the prompt is
    // counted from it.
    run.h.tap(run.bubble(false));
    const double pushed = run.h.now();
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1) << "the second tap is refused";
    // At 4.8 s after the second tap the prompt must still be silent, although 5 s have passed
    // since the first; at 5.1 s it has played.
    run.h.advance(4.8);
    EXPECT_EQ(run.h.soundCount("Cat"), 2);
    run.h.advance(0.3);
    EXPECT_EQ(run.h.soundCount("Cat"), 3);
    EXPECT_NEAR(run.h.soundTimes("Cat").back() - pushed, 5.0, 3 * kFrame);
    EXPECT_NEAR(run.h.soundTimes("Cat").front() - start, 5.0, 3 * kFrame);
}

TEST(C30, AWrongBubbleFlashesAndRefusesTapsForHalfASecond) {
    C30Run run;
    ASSERT_TRUE(run.h.start(1));
    run.h.advance(0.5);
    engine::GameObject* wrong = run.bubble(false);
    const auto* picture = wrong->findChild("bubble")->getComponent<engine::SpriteRenderer>();
    run.h.tap(wrong);
    EXPECT_EQ(picture->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(run.game()->answerIsAble);
    // The flashes end after 0.25 s, so at 0.4 s the picture is plain again while taps are still
    // refused. The tap on the right bubble falls in that gap and must not win.
    run.h.advance(0.4);
    EXPECT_EQ(picture->color(), (engine::Color{1, 1, 1, 1}));
    run.h.tap(run.bubble(true));
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0);
    run.h.advance(0.1);
    EXPECT_TRUE(run.game()->answerIsAble);
}

// Expects 0.75 + 1.7 + 1.5 + 2 = 5.95 s from tap to end with a word. For INDO the word and its
// pause both drop out, which leaves 4.25 s.
TEST(C30, TheRightBubbleEndsOnceAfterTheWordTheSoundAndTheHappyAnimation) {
    struct Case {
        Lang lang;
        const char* word; // none for INDO: no word
    };
    for (Case c : {Case{Lang::VI, "cat_vl"}, Case{Lang::ENG, "cat_eng"}, Case{Lang::INDO, nullptr}}) {
        SCOPED_TRACE(langName(c.lang));
        C30Run run({"cat"}, optionsFor(c.lang));
        ASSERT_TRUE(run.h.start(1));
        run.h.advance(1);
        engine::GameObject* right = run.bubble(true);
        run.h.tap(right);
        // One frame is taken off the clock as read after the tap.
        const double tapped = run.h.now() - kFrame;
        EXPECT_FALSE(right->findChild("bubble")->activeSelf());
        EXPECT_TRUE(right->findChild("Slash")->activeSelf());
        // Refused by the bubble's own burst_, while the wrong bubble's tap below is refused
        // because takeWin cleared answerIsAble.
        run.h.tap(right);
        run.h.tap(run.bubble(false)); // taps close at the right bubble
        EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
        EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0);
        // Counted after the win, so the one further play expected is the sound that ChooseCorrect
        // makes itself.
        const int prompts = run.h.soundCount("Cat");
        ASSERT_TRUE(run.h.runUntilDone(15));
        const double word = c.word ? kWordSeconds + 0.5 : 0;
        EXPECT_NEAR(run.h.doneAt() - tapped, 0.75 + word + kHappySeconds + 2, 3 * kFrame);
        if (c.word) {
            EXPECT_EQ(run.h.soundCount(c.word), 1);
        }
        EXPECT_EQ(run.h.soundCount("cat_vl") + run.h.soundCount("cat_eng"), c.word ? 1 : 0);
        EXPECT_EQ(run.h.soundCount("Cat"), prompts + 1) << "the end's own sound, and no prompt";
        // Longer than the 5 s between prompts, so a prompt still running after the end would be
        // heard.
        run.h.advance(8);
        EXPECT_EQ(run.h.soundCount("Cat"), prompts + 1);
    }
}

// Each case breaks one need of SetupGameData or asks for a level past the single record. The level
// must still report ready once, and then be done at the very time of SetupGame.
TEST(C30, ALevelThatCannotBePlayedReportsReadyAndEndsAtSetupGame) {
    struct Case {
        const char* what;
        const char* animal;
        int level;
        engine::Json tails;
    };
    const Case cases[] = {
        {"beyond the set", "cat", 2, {"cat", "dog", "cow", "fox"}},
        {"an animal the scene lacks", "dog", 1, {"cat", "dog", "cow", "fox"}},
        {"no sound for the animal", "raccoon", 1, {"cat", "dog", "cow", "raccoon"}},
        {"no tail for the animal", "owl", 1, {"cat", "dog", "cow", "fox"}},
        {"fewer than four tails", "cat", 1, {"cat", "dog", "cow"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarnessOptions o = optionsFor();
        o.templateParams["tails"] = c.tails;
        // The raccoon has an animal and, in this case, a tail, so removing its clip leaves the
        // sound as the one thing lacking.
        if (std::string(c.what) == "no sound for the animal") o.templateParams["sounds"] = {"Cat"};
        engine::Json set = levelsOf({c.animal});
        GameHarness h(GAME_TYPE::C30, set, o);
        ASSERT_TRUE(h.start(c.level));
        ASSERT_TRUE(h.runUntilDone(1));
        EXPECT_DOUBLE_EQ(h.doneAt(), h.setupGameAt());
        EXPECT_EQ(h.count(ContractCall::Kind::DownloadDataDone), 1);
    }
}

} // namespace
} // namespace kibo
