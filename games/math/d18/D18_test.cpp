/*
 * Plays D18 through GameHarness and checks what a child would see and hear: fruits fall onto a
 * cloth, the bag numbered N is tapped, then fruits are dragged into it and counted aloud. A test
 * builds its level set with levels(), hands it to a D18Run that owns the harness, starts a level
 * and steps time before looking at the controller's state and the harness's records of sounds and
 * calls. Order matters: the fruits fall first, then comes the right bag, since no fruit is taken
 * before it. N depends on the seed, so a test that needs a certain N gets its run from runWithN.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d18/D18Fruit.h"
#include "games/math/d18/D18GameController.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

// One frame at 60 a second; the time checks allow two or three of these, because events fall on
// whole frames.
constexpr double kFrame = 1.0 / 60;
// Length of every fake number word. The wait before the end of the game includes it, so the last
// landing test adds it to its sum.
constexpr double kWordSeconds = 0.8;
// Long enough for the fruits to fall.
constexpr double kFallen = 1.0;

// Sound name for the number n, such as "w3" for 3; the library items and the sound checks must
// both use it to match.
std::string wordName(int n) {
    return "w" + std::to_string(n);
}

// Each inner list is one level, in level order: {{3, 5}, {3, 2}} gives level 1 the bag numbers 3
// and 5, and level 2 the numbers 3 and 2.
engine::Json levels(std::initializer_list<std::vector<int>> results) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (const auto& r : results)
        set["data"].push_back({{"result", r}});
    return set;
}

// Building a run does not start it: h->start(level) must come before anything is read from game().
// The harness lives as long as the run, so pointers taken from game() must not be kept beyond it.
struct D18Run {
    // `words` says how many number words the library gets, counted from 1: with 10 each playable
    // bag number has its word, with 3 the numbers from 4 up have none.
    explicit D18Run(engine::Json set, uint64_t seed = 12345, int words = 10) {
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::D18});
        o.seed = seed;
        o.templateParams = {{"background", "bg"},
                            {"cloth", "cloth"},
                            {"bag", "bag"},
                            {"hand", "hand"},
                            {"fall", "fall"},
                            {"fruitsLarge", {"L1", "L2", "L3", "L4", "L5"}},
                            {"fruitsSmall", {"S1", "S2", "S3", "S4", "S5"}}};
        h = std::make_unique<GameHarness>(GAME_TYPE::D18, set, o);
        for (int n = 1; n <= words; ++n) {
            testing::FakeLibraryItem item;
            item.key = std::to_string(n) + "_vl";
            item.wordSoundVI = kWordSeconds;
            item.wordSoundVIName = wordName(n);
            h->addLibraryItem(item);
        }
    }
    D18GameController* game() const { return h->controller<D18GameController>(); }
    void tapBag(const engine::Ref<engine::GameObject>& bag) { h->tapAt(bag->transform().position()); }
    // Drop a fruit this far right of the right bag.
    void dropFruit(engine::GameObject* fruit, float offset = 0) {
        // The bag's y and z are kept, so the offset alone sets how far from the bag's centre the
        // fruit is let go.
        engine::Vec3 to = game()->correctBag->transform().position();
        to.x += offset;
        h->drag(fruit, to);
    }
    engine::Animator* animator(const engine::Ref<engine::GameObject>& bag) const {
        return bag->getComponent<engine::Animator>();
    }
    std::unique_ptr<GameHarness> h;
};

// Plays a level whose record draws N among its bag numbers until N is `n` (the draw uses the game's own
// generator, so another seed gives another draw).
std::unique_ptr<D18Run> runWithN(const engine::Json& set, int level, int n) {
    // Seeds 1 to 39 are tried in turn, each on a fresh game, as N is settled once the level has
    // started. A failed start returns null without a message of its own, so callers must check the
    // result before using it.
    for (uint64_t seed = 1; seed < 40; ++seed) {
        auto run = std::make_unique<D18Run>(set, seed);
        if (!run->h->start(level)) return nullptr;
        if (run->game()->trueResult == n) return run;
    }
    ADD_FAILURE() << "no seed draws " << n;
    return nullptr;
}

TEST(D18, TenFruitsFillBothRowsWithLargePicturesBehindAndSmallOnesInFront) {
    auto run = runWithN(levels({{10, 4}}), 1, 10);
    ASSERT_TRUE(run);
    D18GameController* game = run->game();
    ASSERT_EQ(game->fruits.size(), 10u);
    run->h->advance(kFallen);
    // The cloth is the origin for both rows, so the heights below are taken relative to it.
    const engine::Vec3 cloth = game->khan->transform().position();
    std::set<std::string> back, front;
    for (const auto& f : game->fruits) {
        const auto* sprite = f->getComponent<engine::SpriteRenderer>();
        const std::string name = sprite->sprite()->name;
        const engine::Vec2 size = sprite->sprite()->worldSize();
        const auto* fruit = f->getComponent<D18Fruit>();
        // At rest half a picture left of and above its spot.
        const engine::Vec3 at = f->transform().position();
        EXPECT_NEAR(at.x, fruit->defaultPos.x, 1e-4f);
        EXPECT_NEAR(at.y, fruit->defaultPos.y, 1e-4f);
        // Takes off the half picture of lift to get back to the spot itself: 0.3 above the cloth
        // is the back row, 0.15 below it the front row.
        const float spotY = at.y - size.y / 2 - cloth.y;
        const bool isBack = std::abs(spotY - 0.3f) < 1e-3f;
        EXPECT_TRUE(isBack || std::abs(spotY + 0.15f) < 1e-3f) << spotY;
        // The lower z is nearer the viewer, which puts the small pictures at -2.0 in front of the
        // large ones at -1.5.
        EXPECT_FLOAT_EQ(at.z, isBack ? -1.5f : -2.0f);
        EXPECT_EQ(name[0], isBack ? 'L' : 'S') << name;
        (isBack ? back : front).insert(name);
        const engine::Vec2 box = f->getComponent<engine::BoxCollider>()->size();
        EXPECT_FLOAT_EQ(box.x, size.x);
    }
    // With ten fruits in all, five different names in each row leave only a five and five split
    // with no picture used twice.
    EXPECT_EQ(back.size(), 5u) << "five different large pictures";
    EXPECT_EQ(front.size(), 5u) << "five different small pictures";
    EXPECT_GE(run->h->soundCount("fall"), 1) << "the fruits fell with their sound";
}

TEST(D18, WrongBagTapsOnlyShakeItAndFruitsWaitForTheRightBag) {
    D18Run run(levels({{3, 5}}));
    ASSERT_TRUE(run.h->start(1));
    D18GameController* game = run.game();
    run.h->advance(kFallen);
    EXPECT_EQ(game->bags[0]->findChild("Number")->getComponent<engine::TextRenderer>()->text(),
              std::to_string(game->result[0]));
    // The 0.3 s between taps outlasts the 0.25 s shake, so each tap finds the bag at rest again
    // and each "isWrong" set to true is followed by one set to false.
    for (int i = 0; i < 3; ++i) {
        run.tapBag(game->wrongBag);
        run.h->advance(0.3);
    }
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 3);
    int shakes = 0, calms = 0;
    for (const auto& call : run.animator(game->wrongBag)->calls())
        if (call.name == "isWrong") (call.value ? shakes : calms) += 1;
    EXPECT_EQ(shakes, 3);
    EXPECT_EQ(calms, 3) << "each shake cleared 0.25 s later";
    EXPECT_FALSE(game->chooseCorrect);
    engine::GameObject* fruit = game->fruits[0].get();
    const engine::Vec3 rest = fruit->transform().position();
    // Dropped at the bag's very centre, where it would land later on, so only the missing bag
    // choice can keep it out.
    run.dropFruit(fruit);
    EXPECT_EQ(game->currentFruit, 0);
    EXPECT_NEAR(fruit->transform().position().x, rest.x, 1e-4f) << "not taken before the right bag";
    // 20 s is far beyond the longest hint wait of 8 s, so a hidden hand here means the hint is off
    // and not merely late.
    run.h->advance(20);
    EXPECT_FALSE(game->hintShown()) << "no hint before the right bag";

    run.tapBag(game->correctBag);
    EXPECT_TRUE(game->chooseCorrect);
    EXPECT_TRUE(run.animator(game->correctBag)->getBool("isCorrect"));
    EXPECT_TRUE(run.animator(game->wrongBag)->getBool("isRemove"));
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
    run.h->advance(0.8);
    EXPECT_EQ(run.h->soundCount(wordName(game->trueResult)), 1) << "N spoken 0.75 s after the tap";
    run.tapBag(game->correctBag);
    run.tapBag(game->wrongBag);
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1) << "bag taps end with the right one";
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 3);
}

TEST(D18, AFruitLandsCloserThanOnePointOneAndJumpsBackOtherwise) {
    D18Run run(levels({{3, 5}, {3, 5}}));
    ASSERT_TRUE(run.h->start(2));
    D18GameController* game = run.game();
    run.h->advance(kFallen);
    run.tapBag(game->correctBag);
    engine::GameObject* fruit = game->fruits[0].get();
    // A missed fruit jumps back to its own defaultPos, where it came to rest after the fall, and
    // not to the point where the drag began.
    const engine::Vec3 rest = fruit->getComponent<D18Fruit>()->defaultPos;
    run.dropFruit(fruit, 1.11f); // just past 1.1
    run.h->advance(0.4);
    EXPECT_EQ(game->currentFruit, 0);
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_NEAR(fruit->transform().position().x, rest.x, 1e-4f);
    EXPECT_NEAR(fruit->transform().position().y, rest.y, 1e-4f);
    // The same fruit is used again, which also shows that a miss leaves it free to be dragged.
    // 1.05 is inside the limit, yet the fruit must end at the bag's centre and not where it was
    // let go.
    run.dropFruit(fruit, 1.05f);
    run.h->advance(0.4);
    EXPECT_EQ(game->currentFruit, 1);
    const engine::Vec3 bag = game->correctBag->transform().position();
    EXPECT_NEAR(fruit->transform().position().x, bag.x, 1e-4f);
    EXPECT_NEAR(fruit->transform().position().z, bag.z + 0.5f, 1e-4f);
    EXPECT_FALSE(fruit->getComponent<engine::Collider>()->isEnabled());
    run.h->drag(fruit, {-6, -3, 0});
    EXPECT_EQ(game->currentFruit, 1) << "a landed fruit is not taken again";
    EXPECT_NEAR(fruit->transform().position().x, bag.x, 1e-4f);
}

TEST(D18, EachLandingIsCountedHalfASecondLaterAndTheLastEndsTheGame) {
    auto run = runWithN(levels({{3, 2}, {3, 2}}), 2, 3);
    ASSERT_TRUE(run);
    D18GameController* game = run->game();
    run->h->advance(kFallen);
    run->tapBag(game->correctBag);
    // Lets the bag's own number, spoken 0.75 s after the tap, pass before the first landing. "w3"
    // is then already recorded once when the count reaches 3.
    run->h->advance(1.0);
    double landedAt = 0;
    for (int k = 1; k <= 3; ++k) {
        run->dropFruit(game->fruits[static_cast<size_t>(k - 1)].get());
        // The landing is registered at the drop itself, so currentFruit is checked at once and
        // only the spoken number is waited for.
        landedAt = run->h->now();
        ASSERT_EQ(game->currentFruit, k);
        run->h->advance(0.6);
        const auto times = run->h->soundTimes(wordName(k));
        ASSERT_EQ(times.size(), k == 3 ? 2u : 1u) << k << " (3 is also the bag's number)";
        EXPECT_NEAR(times.back() - landedAt, 0.5, 2 * kFrame) << k;
        EXPECT_FALSE(run->h->isDone());
    }
    ASSERT_TRUE(run->h->runUntilDone(10));
    // From the last landing: 0.5 s until the count, 0.8 s for the word and 2.5 s more make 3.8 s.
    EXPECT_NEAR(run->h->doneAt() - landedAt, 0.5 + kWordSeconds + 2.5, 3 * kFrame);
}

TEST(D18, TheHintShowsAfterThreeSecondsOnLevelOneAndEightOtherwiseAndADragHidesIt) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        D18Run run(levels({{3, 5}, {3, 5}}));
        ASSERT_TRUE(run.h->start(level));
        D18GameController* game = run.game();
        const double wait = level == 1 ? 3 : 8;
        run.h->advance(kFallen);
        run.tapBag(game->correctBag);
        const double tapped = run.h->now();
        // The 20 s limit only stops a run whose hint never comes; the wait itself is checked on
        // the next line.
        ASSERT_TRUE(run.h->runUntil([&] { return game->hintShown(); }, 20));
        EXPECT_NEAR(run.h->now() - tapped, wait, 3 * kFrame);
        // The hand starts from the first fruit that has not landed.
        engine::GameObject* first = game->fruits[0].get();
        EXPECT_NEAR(game->tay->transform().position().x, first->transform().position().x, 0.05f);
        run.dropFruit(first);
        EXPECT_FALSE(game->hintShown()) << "a drag hides the hand";
        // The drop starts the whole wait again, so on level one the next hint is due 3 s after
        // this moment, whenever the first one appeared.
        const double dropped = run.h->now();
        ASSERT_TRUE(run.h->runUntil([&] { return game->hintShown(); }, 20));
        EXPECT_NEAR(run.h->now() - dropped, wait, 3 * kFrame);
        const engine::Vec3 hand = game->tay->transform().position();
        EXPECT_NEAR(hand.x, game->fruits[1]->transform().position().x, 0.05f) << "not the landed fruit";
        EXPECT_FLOAT_EQ(hand.z, -6);
    }
}

TEST(D18, ALevelThatCannotBePlayedReportsReadyOnceAndEndsAtSetupGame) {
    struct Case {
        const char* what;
        std::vector<int> result;
        int words;
        const char* log;
    };
    // The first row has words for 1 to 3 only, so 4 and 5 have none. The other rows have all ten
    // words, and there the bag numbers themselves make the level unplayable.
    const Case cases[] = {
        {"a number word the library lacks", {4, 5}, 3, "3 No Sprite Next Game"},
        {"two equal bag numbers", {3, 3}, 10, "D18"},
        {"a bag number over ten", {11, 3}, 10, "D18"},
        {"a bag number of none", {0, 3}, 10, "D18"},
        {"one bag number", {3}, 10, "D18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D18Run run(levels({c.result}), 12345, c.words);
        // Starting must still succeed: the level reports ready like a good one and ends only when
        // SetupGame is reached.
        ASSERT_TRUE(run.h->start(1));
        ASSERT_TRUE(run.h->runUntilDone(1));
        // No frame of tolerance here, because the end has to come at the same moment as SetupGame.
        EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_TRUE(run.game()->fruits.empty());
        EXPECT_TRUE(run.h->logged(c.log)) << run.h->logText();
    }
}

} // namespace
} // namespace kibo
