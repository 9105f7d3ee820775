/*
 * Plays whole levels of a two-animal feeding game and checks the sounds, animation names,
 * positions and the time at which the level reports its end. B11Run turns records into a level set
 * and template parameters, builds a GameHarness from them and gives access to the foods and
 * animals by side. A test starts the level, advances the harness's time, drags foods with feed and
 * reads the outcome. The level has to be built before feed or playing is used, because both go
 * through an animal that the level itself adds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b11/B11Controller.h"
#include "games/observation/b11/B11Drag.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

// One step at 60 frames per second, the most that a level which cannot be played may take to end.
constexpr double kFrame = 1.0 / 60;

engine::Json record(const char* left, const char* right, const char* leftFood, const char* rightFood) {
    return {
        {"leftAnimal", left}, {"rightAnimal", right}, {"leftAnswer", leftFood}, {"rightAnswer", rightFood}};
}

// An animal gets a "nhai" list or an "action" list, never both. animalSpec("cow", false) gives the
// idle "cow-idle" and the action "cow-chew", which makes the cow the one animal here without
// chewing.
engine::Json animalSpec(const char* name, bool chews) {
    engine::Json a = {{"name", name}, {"idle", {std::string(name) + "-idle"}}};
    a[chews ? "nhai" : "action"] = engine::Json::array({std::string(name) + "-chew"});
    return a;
}

struct B11Run {
    // The seed decides whether the foods are swapped, so a fixed seed makes a run repeatable. With
    // an intro of 0 the level can be played right after start.
    explicit B11Run(std::vector<engine::Json> records, uint64_t seed = 7, double intro = 0) {
        engine::Json set = {{"data", engine::Json::array()}};
        for (auto& r : records)
            set["data"].push_back(r);
        GameHarnessOptions o;
        o.seed = seed;
        o.introLength = intro;
        o.games = registerGames({GAME_TYPE::B11});
        // These are the only animals the template knows, so a record that names "lion" or an empty
        // string asks for one without an animation.
        o.templateParams = {
            {"animals", {animalSpec("cat", true), animalSpec("dog", true), animalSpec("cow", false)}},
            {"bubble", "b11-bubble"},
            {"ground", "b11-ground"},
            {"audios", {"b11-appear"}}};
        // Held by pointer because the set and the options have to be filled in the constructor
        // body before the harness can be made.
        h = std::make_unique<GameHarness>(GAME_TYPE::B11, set, o);
        // Only these two pictures are added; "ghost" in a record therefore finds no sprite.
        h->addLibraryItems({"apple", "banana"});
    }
    B11Controller* game() const { return h->controller<B11Controller>(); }
    engine::GameObject* side(int i) const { return h->find(i == 0 ? "Animals/Left" : "Animals/Right"); }
    engine::GameObject* food(int i) const { return side(i)->child(1); }
    // Child 2 exists only after the level has added its animal. A refused level leaves each side
    // with two children, so animal, playing and feed must not be used there.
    engine::GameObject* animal(int i) const { return side(i)->child(2); }
    B11Drag* drag(int i) const { return food(i)->getComponent<B11Drag>(); }
    std::string playing(int i) const {
        return animal(i)->getComponent<engine::SkeletonAnimation>()->currentName();
    }
    // Drag food i to a point on animal `to` (offset from its centre) and let go.
    void feed(int i, int to, engine::Vec3 offset = {}) {
        // The target is an animal and not a side's own place, so feed(0, 1) drops the left food on
        // the right animal, the wrong one.
        engine::Vec3 p = animal(to)->transform().position() + offset;
        h->drag(food(i), p);
    }
    std::unique_ptr<GameHarness> h;
};

TEST(B11, BothFoodsFedEndTheLevelTwoSecondsAfterTheSecondOnce) {
    // Offsets of the release from the animal's centre: the food is fed wherever the finger is, as long as
    // the food touches its animal.
    for (engine::Vec3 offset :
         {engine::Vec3{0, 0, 0}, engine::Vec3{1.6f, 0.9f, 0}, engine::Vec3{-1.5f, -1.4f, 0}}) {
        // Names the offset in a failure message, as the same checks run three times.
        SCOPED_TRACE(offset.x);
        B11Run run(std::vector<engine::Json>{record("cat", "dog", "apple", "banana")});
        ASSERT_TRUE(run.h->start(1));
        run.h->advance(0.5);
        EXPECT_EQ(run.playing(0), "idle");
        run.feed(0, 0, offset);
        // winGame counts down the foods still to be fed: it is 1 after the first right drop, and
        // still 2 when the only drop was wrong.
        EXPECT_EQ(run.game()->winGame, 1);
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
        EXPECT_EQ(run.playing(0), "nhai");
        // A fed food is shrunk to nothing but stays in the tree, so its index and the animal's do
        // not shift.
        EXPECT_EQ(run.food(0)->transform().localScale().x, 0);
        // Long enough for the chewing to finish, and also longer than the two-second end delay, so
        // a level that ended after a single food would be caught here.
        run.h->advance(2.1);
        EXPECT_EQ(run.playing(0), "idle");
        EXPECT_FALSE(run.h->isDone());
        run.feed(1, 1, offset);
        // Read after the drag has returned, so the two seconds count from the release and not from
        // the start of the drag.
        const double fed = run.h->now();
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 2);
        ASSERT_TRUE(run.h->runUntilDone(5));
        EXPECT_NEAR(run.h->doneAt() - fed, 2.0, 0.05);
        // Leaves time for a second end report to arrive; without it the count of 1 would prove
        // little.
        run.h->advance(3);
        EXPECT_EQ(run.h->count(ContractCall::Kind::DoneGame), 1);
    }
}

TEST(B11, AFoodReleasedOnTheOtherAnimalGlidesBackAndCanBeTakenAgainAtOnce) {
    B11Run run(std::vector<engine::Json>{record("cat", "dog", "apple", "banana")});
    ASSERT_TRUE(run.h->start(1));
    run.h->advance(0.5);
    run.feed(0, 1);
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 0);
    EXPECT_TRUE(run.h->logged("no"));
    EXPECT_EQ(run.game()->winGame, 2);
    EXPECT_EQ(run.playing(1), "idle");
    EXPECT_EQ(run.animal(1)->child(0)->childCount(), 1) << "the other bubble keeps its picture";
    // Longer than the glide home, so the food has to be back at oldPos by now.
    run.h->advance(0.6);
    const engine::Vec3 home = run.food(0)->transform().position();
    EXPECT_NEAR(home.x, run.drag(0)->oldPos.x, 1e-4);
    EXPECT_NEAR(home.y, run.drag(0)->oldPos.y, 1e-4);
    // Taken again mid-glide: the finger, not the glide, moves it, and it is fed.
    run.feed(0, 1);
    run.h->advance(0.1);
    run.feed(0, 0);
    EXPECT_EQ(run.game()->winGame, 1);
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
}

TEST(B11, TheSameAnimalOnBothSidesTheRightOneMirrored) {
    B11Run run(std::vector<engine::Json>{record("dog", "dog", "apple", "banana")});
    ASSERT_TRUE(run.h->start(1));
    // With a start position of 0, rfind can only match at the beginning, so this tests for a
    // prefix and accepts a longer object name.
    EXPECT_EQ(run.animal(0)->name().rfind("dog", 0), 0u);
    EXPECT_EQ(run.animal(1)->name().rfind("dog", 0), 0u);
    EXPECT_GT(run.animal(0)->transform().localScale().x, 0);
    EXPECT_LT(run.animal(1)->transform().localScale().x, 0);
    // The right bubble's picture is mirrored back, so it reads as the left one.
    const engine::GameObject* rightPicture = run.animal(1)->child(0)->child(0);
    // The picture hangs below the mirrored animal, so its own negative x scale cancels the
    // animal's: minus times minus gives a picture that is not reversed.
    EXPECT_LT(rightPicture->transform().localScale().x, 0);
    EXPECT_EQ(std::abs(rightPicture->transform().localScale().x),
              run.animal(0)->child(0)->child(0)->transform().localScale().x);
}

TEST(B11, AnAnimalWithoutChewingPlaysItsAction) {
    B11Run cow(std::vector<engine::Json>{record("cow", "cat", "apple", "banana")});
    ASSERT_TRUE(cow.h->start(1));
    cow.h->advance(0.5);
    cow.feed(0, 0);
    EXPECT_EQ(cow.playing(0), "action");
}

TEST(B11, TheFoodsAreSwappedInAboutHalfTheLevels) {
    int swapped = 0;
    constexpr int kSeeds = 60;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        B11Run run(std::vector<engine::Json>{record("cat", "dog", "apple", "banana")}, seed);
        ASSERT_TRUE(run.h->start(1));
        // The comparison adds 1 when the left side's food lies to the right of the other one, and
        // 0 otherwise.
        swapped += run.food(0)->transform().position().x > run.food(1)->transform().position().x;
    }
    // The bounds let 16 to 44 swaps of 60 pass. They are wide enough for chance, yet fail if the
    // foods are swapped in nearly all levels or hardly any.
    EXPECT_GT(swapped, kSeeds / 4);
    EXPECT_LT(swapped, kSeeds * 3 / 4);
}

TEST(B11, TheBubblesGrowToTheirAuthoredScaleAndShowFullyAfterThreeSeconds) {
    B11Run run(std::vector<engine::Json>{record("cat", "dog", "apple", "banana")});
    ASSERT_TRUE(run.h->start(1));
    // Checked before any time is advanced, so the bubbles must already be at zero scale when the
    // level starts.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(run.animal(i)->child(0)->transform().localScale().x, 0);
    run.h->advance(3.1);
    for (int i = 0; i < 2; ++i) {
        const engine::GameObject* bubble = run.animal(i)->child(0);
        EXPECT_NEAR(bubble->transform().localScale().x, 1, 1e-4);
        EXPECT_NEAR(bubble->getComponent<engine::SpriteRenderer>()->color().a, 1, 1e-4);
        // The food picture is drawn at the bubble's full factor on both sides.
        EXPECT_EQ(std::abs(bubble->child(0)->transform().localScale().x), 1);
    }
}

TEST(B11, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        engine::Json rec;
        int level;
        const char* log;
    };
    // Each set holds a single record, so level 2 is already beyond it. The digit that opens the
    // sprite messages is the side, 0 for left and 1 for right.
    const Case cases[] = {
        {"beyond the set", record("cat", "dog", "apple", "banana"), 2, "Out Level"},
        {"unknown left animal", record("lion", "dog", "apple", "banana"), 1, " No Animation Next Game"},
        {"unknown right animal", record("cat", "", "apple", "banana"), 1, " No Animation Next Game"},
        {"missing right food", record("cat", "dog", "apple", "ghost"), 1, "1 No Sprite Next Game"},
        {"missing left food", record("cat", "dog", "ghost", "banana"), 1, "0 No Sprite Next Game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B11Run run(std::vector<engine::Json>{c.rec});
        ASSERT_TRUE(run.h->start(c.level));
        ASSERT_TRUE(run.h->runUntilDone(1));
        EXPECT_LE(run.h->doneTime(), kFrame);
        EXPECT_TRUE(run.h->logged(c.log)) << run.h->logText();
        // Two children are what a side has before its animal is added, so the refusal must come
        // before either animal is made.
        EXPECT_EQ(run.side(0)->childCount(), 2) << "no animal is shown";
        EXPECT_EQ(run.side(1)->childCount(), 2);
    }
}

TEST(B11, ALevelWonDuringTheIntroEndsOnceRightAfterSetupGame) {
    B11Run run(std::vector<engine::Json>{record("cat", "dog", "apple", "banana")}, 7, /*intro=*/8);
    // Uses create where the other tests use start, because the play has to begin while the intro
    // is still running.
    ASSERT_TRUE(run.h->create(1));
    // The third child is the animal, so this waits until the sides can be played.
    ASSERT_TRUE(run.h->runUntil([&] { return run.side(0)->childCount() == 3; }, 5));
    run.h->advance(0.5);
    run.feed(0, 0);
    run.feed(1, 1);
    // Outlasts the two seconds between the last feeding and the end report, yet stays well inside
    // the 8-second intro, so the report comes before SetupGame.
    run.h->advance(2.5);
    EXPECT_FALSE(run.h->isSetUp());
    ASSERT_TRUE(run.h->runUntilDone(10));
    EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
    run.h->advance(3);
    int ends = 0;
    for (const ContractCall& c : run.h->calls())
        ends += c.kind == ContractCall::Kind::DoneGame && c.outcome != DoneGameOutcome::Ignored;
    EXPECT_EQ(ends, 2) << "the game's one early report and the runner's honouring of it";
    EXPECT_EQ(run.h->contractViolations(), std::vector<std::string>{});
}

} // namespace
} // namespace kibo
