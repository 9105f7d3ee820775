/*
 * Plays D6 through the test harness and judges it by its sounds, animations, item counts, WinGame
 * and end times. D6Run builds a game from a level set, fills the word library and offers helpers
 * that find and drag groups. The feeding tests start a level, let the items pop in, drag groups
 * and then advance the clock to see what follows. Groups are addressed by the character that owns
 * them, since the seed decides where they stand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d6/D6Controller.h"
#include "games/math/d6/D6Move.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

// One frame at 60 per second; time checks allow a few of these, as a wait can end a little late.
constexpr double kFrame = 1.0 / 60;
// 0.3 s, three steps of 0.3 s and a margin of 0.1 s, 1.3 s in all; the feeding tests drag only
// after this.
constexpr double kPoppedIn = 0.3 + 3 * 0.3 + 0.1;

// Each inner list becomes one record, and levels count from 1: in levels({{1, 2, 7}, {1, 0, 2}})
// level 2 is the record 1, 0, 2.
engine::Json levels(std::initializer_list<std::vector<int>> numbers) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (const auto& n : numbers)
        set["data"].push_back({{"Number", n}});
    return set;
}

struct D6Run {
    // The default words cover the counts 1 to 4, so a count of 7 has none.
    explicit D6Run(engine::Json set, uint64_t seed = 12345, std::vector<int> words = {1, 2, 3, 4}) {
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::D6});
        o.seed = seed;
        o.templateParams = {{"background", "bg"}, {"board", "board"}, {"items", {"kind0", "kind1", "kind2"}},
                            {"right", "dung"},    {"wrong", "sai"},   {"appearSounds", {"pop"}}};
        h = std::make_unique<GameHarness>(GAME_TYPE::D6, set, o);
        // Count n gets the key "n_vl" and the clip "wn", such as "w3", by which the tests
        // recognise the spoken word.
        for (int n : words) {
            testing::FakeLibraryItem item;
            item.key = std::to_string(n) + "_vl";
            item.wordSoundVIName = "w" + std::to_string(n);
            h->addLibraryItem(item);
        }
    }
    D6Controller* game() const { return h->controller<D6Controller>(); }
    // Group i: the group owned by character i (whatever place it stands at now).
    engine::GameObject* group(int i) const { return game()->Collapse[static_cast<size_t>(i)].get(); }
    // Relies on a group staying the child of its own character wherever it stands.
    engine::GameObject* character(int i) const { return group(i)->parent(); }
    engine::SkeletonAnimation* skeleton(int i) const {
        return character(i)->getComponent<engine::SkeletonAnimation>();
    }
    // Drops group i on a character's current position: equal arguments feed it rightly, different
    // ones provoke the refusal.
    void feed(int i, int to) { h->drag(group(i), character(to)->transform().position()); }
    std::unique_ptr<GameHarness> h;
};

TEST(D6, LabelsShowTheCountsAndEachCharactersGroupHoldsItsCountAtAPlaceNamedByIt) {
    // Several seeds, because places are drawn at random and a single draw could happen to leave
    // the groups where they were.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        D6Run run(levels({{1, 2, 3}}), seed);
        ASSERT_TRUE(run.h->start(1));
        D6Controller* game = run.game();
        const char* labels[] = {"One", "Two", "Three"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(run.h->find(labels[i])->getComponent<engine::TextRenderer>()->text(),
                      std::to_string(i + 1));
            // The counts are 1, 2 and 3 here, so group i must hold i + 1 items.
            EXPECT_EQ(run.group(i)->childCount(), i + 1);
            EXPECT_EQ(run.group(i)->getComponent<D6Move>()->Sound->name, "w" + std::to_string(i + 1));
        }
        // The names stay with the places: the group named "k" stands before character k.
        for (const char* place : {"0", "1", "2"}) {
            engine::GameObject* g = game->groupNamed(place);
            ASSERT_NE(g, nullptr);
            // The digit is the place: "2" gives k = 2, and the group's x is compared with
            // character 2, which need not own it.
            const int k = place[0] - '0';
            EXPECT_NEAR(g->transform().position().x, run.character(k)->transform().position().x, 1e-4f);
        }
    }
}

TEST(D6, AGroupOnAnotherCharacterIsRefusedAndGoesHome) {
    D6Run run(levels({{1, 2, 3}}));
    ASSERT_TRUE(run.h->start(1));
    run.h->advance(kPoppedIn);
    engine::GameObject* g = run.group(0);
    // Read after the places are drawn and before the drag, so the check holds for whichever place
    // the group got.
    const engine::Vec3 home = g->transform().position();
    run.feed(0, 2);
    EXPECT_EQ(run.h->soundCount("sai"), 1);
    EXPECT_EQ(run.skeleton(2)->currentName(), "sai");
    EXPECT_EQ(run.skeleton(0)->currentName(), "idle");
    run.h->advance(0.35);
    EXPECT_NEAR(g->transform().position().x, home.x, 1e-4f);
    run.h->advance(2);
    EXPECT_EQ(run.skeleton(2)->currentName(), "idle");
    EXPECT_TRUE(run.skeleton(2)->current()->loop());
    // A refusal costs nothing: the single item is still there and three groups are still to be
    // fed.
    EXPECT_EQ(g->childCount(), 1);
    EXPECT_EQ(run.game()->WinGame, 3);
}

TEST(D6, EachGroupFedToItsCharacterIsSpokenAndTheThirdEndsTheGameFourSecondsLater) {
    // Two groups share the count 2, so that the same word can be heard twice further down.
    D6Run run(levels({{2, 3, 2}}));
    ASSERT_TRUE(run.h->start(1));
    run.h->advance(kPoppedIn);
    run.feed(1, 1);
    const double fed = run.h->now();
    EXPECT_EQ(run.h->soundCount("dung"), 1);
    EXPECT_EQ(run.skeleton(1)->currentName(), "dung");
    EXPECT_FALSE(run.skeleton(1)->current()->loop());
    // The items go at once, well before the word is spoken.
    EXPECT_EQ(run.group(1)->childCount(), 0);
    run.h->advance(0.8);
    ASSERT_EQ(run.h->soundTimes("w3").size(), 1u);
    EXPECT_NEAR(run.h->soundTimes("w3").front() - fed, 0.75, 2 * kFrame);
    // The emptied group fed again: nothing more.
    run.feed(1, 1);
    EXPECT_EQ(run.h->soundCount("dung"), 1);
    EXPECT_EQ(run.game()->WinGame, 2);
    // This makes 2.1 s since the feeding, by when the character must be back in its looping idle.
    run.h->advance(1.3);
    EXPECT_EQ(run.skeleton(1)->currentName(), "idle");
    EXPECT_TRUE(run.skeleton(1)->current()->loop());
    // Two of the three groups are fed after these lines, the second drag being a repeat with an
    // emptied group, so the game must go on.
    run.feed(0, 0);
    run.feed(1, 1);
    EXPECT_FALSE(run.h->isDone());
    run.feed(2, 2);
    const double last = run.h->now();
    run.h->advance(1);
    EXPECT_EQ(run.h->soundCount("w2"), 2) << "two equal counts speak the same word";
    ASSERT_TRUE(run.h->runUntilDone(10));
    // The four seconds run from the third feeding, not from its word.
    EXPECT_NEAR(run.h->doneAt() - last, 4, 3 * kFrame);
}

TEST(D6, ALevelThatCannotBePlayedReportsReadyOnceAndEndsAtSetupGame) {
    struct Case {
        const char* what;
        int level;
        const char* log;
    };
    // The 7 has no word, the 0 would leave a group without items, and the last record has two
    // counts for three characters.
    const Case cases[] = {
        {"beyond the set", 9, "Out Level"},
        {"a number word the library lacks", 1, "2 No Sprite Next Game"},
        {"a count of none", 2, "D6"},
        {"two counts", 3, "D6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D6Run run(levels({{1, 2, 7}, {1, 0, 2}, {1, 2}}));
        ASSERT_TRUE(run.h->start(c.level));
        ASSERT_TRUE(run.h->runUntilDone(1));
        // Exact equality: the end falls at the same moment as SetupGame, with no wait between.
        EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_TRUE(run.h->logged(c.log)) << run.h->logText();
        // No items were made for a level that is not played.
        EXPECT_EQ(run.group(0)->childCount(), 0);
    }
}

} // namespace
} // namespace kibo
