/*
 * Plays D4 in a simulated game with fake sounds and a fake word library, and checks group sizes
 * and places, the pop-in, the judging of drops and the handling of unplayable levels. D4Run builds
 * one game from a level set, a random seed and the numbers whose words the library knows. A test
 * starts a level, advances the simulated clock, drags groups and then compares positions, sound
 * counts and times. Times are compared with a tolerance of a few 1/60 s frames where an event can
 * fall between two frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d4/D4GameController.h"
#include "games/math/d4/D4Template.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
// The groups have popped in.
constexpr double kPoppedIn = 0.3 + 3 * 0.3 + 0.1;
constexpr double kWordSeconds = 1.2;

// No level sets are given here; the harness receives them separately, and authoredPlaces() needs
// none.
engine::Json params() {
    return {{"background", "bg"},
            {"board", "board"},
            {"basket", "basket"},
            {"items", {"kind0", "kind1", "kind2"}},
            {"appearSounds", {"pop"}}};
}

engine::Json levels(std::initializer_list<int> nums) {
    // Records are stored in the order of the arguments, and level 1 is the first: levels({0, 4,
    // -2}) gives level 2 the number 4.
    engine::Json set = {{"data", engine::Json::array()}};
    for (int n : nums)
        set["data"].push_back({{"num", n}});
    return set;
}

struct D4Run {
    // The default words leave out 4, which the test of unplayable levels relies on.
    explicit D4Run(engine::Json set, uint64_t seed = 12345, std::vector<int> words = {3, 5, 6, 10}) {
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::D4});
        o.seed = seed;
        o.templateParams = params();
        h = std::make_unique<GameHarness>(GAME_TYPE::D4, set, o);
        for (int n : words) {
            testing::FakeLibraryItem item;
            // For 3 the key is "3_vl" and the clip "w3", the name the timing test looks up.
            item.key = std::to_string(n) + "_vl";
            item.wordSoundVI = kWordSeconds;
            item.wordSoundVIName = "w" + std::to_string(n);
            h->addLibraryItem(item);
        }
    }
    D4GameController* game() const { return h->controller<D4GameController>(); }
    // Groups are found by their object names, which stay the same when their places are exchanged.
    engine::GameObject* group(const char* name) const { return h->find(std::string("Groups/") + name); }
    engine::Vec3 basket() const { return game()->basket()->transform().position(); }
    std::unique_ptr<GameHarness> h;
};

// Where the template authors the three groups.
std::vector<engine::Vec3> authoredPlaces() {
    // The places are read from a freshly built template and not from a started game, where two
    // groups may already have changed places.
    testing::HarnessAssets assets;
    auto root = buildD4Template(params(), assets);
    std::vector<engine::Vec3> places;
    for (const char* name : {"Groups/0", "Groups/1", "Groups/2"})
        places.push_back(root->findChild(name)->transform().position());
    return places;
}

TEST(D4, GroupsHoldNAndItsNeighboursAndTheDrawnKindPlacesTheRightGroup) {
    struct Case {
        int n;
        int counts[3];
    };
    // Counts are listed by group index, so the last one equals N. The neighbours lie on one side
    // of N: 5 comes with 6 and 7, while 6 comes with 5 and 4.
    const Case cases[] = {{5, {6, 7, 5}}, {6, {5, 4, 6}}, {10, {9, 8, 10}}, {3, {4, 5, 3}}};
    const std::vector<engine::Vec3> places = authoredPlaces();
    for (const Case& c : cases) {
        // Several seeds let the drawn kind vary. The expected places and pictures are worked out
        // from game->kind, so no particular draw is assumed.
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE("N " + std::to_string(c.n) + " seed " + std::to_string(seed));
            D4Run run(levels({c.n}), seed);
            ASSERT_TRUE(run.h->start(1));
            D4GameController* game = run.game();
            const int kind = game->kind;
            for (int g = 0; g < 3; ++g) {
                engine::GameObject* group = run.group(std::to_string(g).c_str());
                ASSERT_EQ(group->childCount(), c.counts[g]);
                const engine::Vec3 at = group->transform().position();
                // Group 2 and the group of the drawn kind swap places (kind 2 keeps every place).
                const int place = g == 2 ? kind : g == kind ? 2 : g;
                // For kind 0, group 0 is expected at authored place 2, group 2 at place 0 and
                // group 1 at its own. Comparing x is enough, as the authored places differ only
                // there.
                EXPECT_NEAR(at.x, places[static_cast<size_t>(place)].x, 1e-4f) << "group " << g;
                for (int i = 0; i < group->childCount(); ++i) {
                    const auto* sprite = group->child(i)->getComponent<engine::SpriteRenderer>();
                    EXPECT_EQ(sprite->sprite()->name, "kind" + std::to_string(kind));
                    // Items stack in the order of their creation, starting at 1, so overlapping
                    // pictures have a fixed order.
                    EXPECT_EQ(sprite->sortingOrder(), i + 1);
                }
            }
        }
    }
}

TEST(D4, TheGroupsPopInOneByOneAndShowN) {
    D4Run run(levels({5}));
    ASSERT_TRUE(run.h->start(1));
    // The number is on the board as soon as the level starts, before any group is visible.
    EXPECT_EQ(run.game()->goNum->getComponent<engine::TextRenderer>()->text(), "5");
    for (const char* g : {"0", "1", "2"})
        EXPECT_FLOAT_EQ(run.group(g)->transform().localScale().x, 0);
    // At 0.6 s and two frames the first group has full size while the last has not, which shows
    // that they do not grow together.
    run.h->advance(0.3 + 0.3 + kFrame * 2);
    EXPECT_FLOAT_EQ(run.group("0")->transform().localScale().x, 1);
    EXPECT_LT(run.group("2")->transform().localScale().x, 1);
    // About 1.33 s have now passed since the start, just beyond the 1.3 s of kPoppedIn.
    run.h->advance(0.7);
    EXPECT_FLOAT_EQ(run.group("2")->transform().localScale().x, 1);
    EXPECT_EQ(run.h->soundCount("pop"), 3);
}

TEST(D4, WrongDropsGoHomeAndTheRightGroupInTheBasketEndsTheGameOnce) {
    D4Run run(levels({3}));
    ASSERT_TRUE(run.h->start(1));
    run.h->advance(kPoppedIn);
    engine::GameObject* wrong = run.group("0");
    // Home is read from the running game, since the level may have moved group 0 away from its
    // authored place.
    const engine::Vec3 home = wrong->transform().position();
    run.h->drag(wrong, run.basket());
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1) << "a wrong group on the basket";
    // Longer than the half second that the way home and the growing back take.
    run.h->advance(0.6);
    EXPECT_NEAR(wrong->transform().position().x, home.x, 1e-4f);
    EXPECT_FLOAT_EQ(wrong->transform().localScale().x, 1);
    engine::GameObject* right = run.group("2");
    engine::Vec3 off = run.basket();
    // The finger is 1.05 from the basket in x and level with it in y, so the x limit of 1 alone
    // refuses the drop.
    off.x -= 1.05f;
    run.h->drag(right, off);
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 2) << "the right group beside the basket";
    run.h->advance(0.6);
    run.h->drag(right, run.basket());
    // The moment of the right drop is the zero point for the word and the end below.
    const double dropped = run.h->now();
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
    run.h->advance(0.1);
    EXPECT_EQ(right->childCount(), 0) << "its items removed";
    // The emptied group again onto the basket: nothing.
    run.h->drag(right, run.basket());
    // The count stays at 1 because release() switched the group's collider off; a second accepted
    // drop would start the ending again.
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
    ASSERT_TRUE(run.h->runUntilDone(10));
    ASSERT_EQ(run.h->soundTimes("w3").size(), 1u);
    // The word comes 0.75 s after the drop and the end 2 s after the word starts, which leaves
    // room for its 1.2 s.
    EXPECT_NEAR(run.h->soundTimes("w3").front() - dropped, 0.75, 2 * kFrame);
    EXPECT_NEAR(run.h->doneAt() - dropped, 2.75, 3 * kFrame);
}

TEST(D4, ALevelThatCannotBePlayedReportsReadyOnceAndEndsAtSetupGame) {
    struct Case {
        const char* what;
        int level;
        const char* log;
    };
    const Case cases[] = {
        {"beyond the set", 9, "Out Level"},
        {"num 0", 1, "Chua co data level nay"},
        {"a number word the library lacks", 2, "0 No Sprite Next Game"},
        {"a negative num", 3, "D4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Level 1 holds 0, level 2 holds 4 and level 3 holds -2; level 9 has no record.
        D4Run run(levels({0, 4, -2}));
        ASSERT_TRUE(run.h->start(c.level));
        ASSERT_TRUE(run.h->runUntilDone(1));
        // The end falls at the very moment of SetupGame(), without any pop-in or waiting.
        EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_TRUE(run.h->logged(c.log)) << run.h->logText();
        // Level 2 is exempt from the check for an empty group: its number is valid and only its
        // word is lacking.
        if (c.level != 2) {
            EXPECT_EQ(run.group("2")->childCount(), 0);
        }
    }
}

} // namespace
} // namespace kibo
