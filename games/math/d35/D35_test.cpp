/*
 * Plays the basket game through a harness with made-up library items and checks its rules by time,
 * sound and apple state. D35Run builds the harness, each test starts a level and waits with opened
 * until picking is allowed, then drags apples and moves the clock on. The cases cover the
 * appearing, quick drops, extra apples, wrong drops, spoken counts and levels that cannot be
 * played. Expected times are sums of the game's own delays, so a change to those delays must be
 * made here too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d35/D35Apple.h"
#include "games/math/d35/D35GameController.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

// One step at 60 frames a second; the time checks allow three of them, or 0.05 s, because waits
// end on a frame and not at an exact moment.
constexpr double kFrame = 1.0 / 60;
// The character's "right" animation (the template's length).
constexpr double kCheerSeconds = 1.0;

// Makes one record per number, so levels({3}) is a set whose level 1 has N = 3.
engine::Json levels(std::initializer_list<int> numbers) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (int n : numbers)
        set["data"].push_back({{"number", n}});
    return set;
}

struct D35Run {
    // `names`: the clip name of each number word 0, 1, ... (empty: no item for that key).
    explicit D35Run(engine::Json set, std::vector<std::string> names = {"0", "1", "2", "3", "4", "5"},
                    uint64_t seed = 12345) {
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::D35});
        o.seed = seed;
        o.templateParams = {{"background", "bg"}, {"trees", {"tree1", "tree2"}},
                            {"basket", "basket"}, {"apple", "apple"},
                            {"laugh", "laugh"},   {"appearSounds", {"pop"}}};
        h = std::make_unique<GameHarness>(GAME_TYPE::D35, set, o);
        // The position in the list becomes the key: entry 2 is stored as "2_vl", whatever clip
        // name it holds. This lets a test give a key a clip with a different name.
        for (size_t n = 0; n < names.size(); ++n) {
            if (names[n].empty()) continue;
            testing::FakeLibraryItem item;
            item.key = std::to_string(n) + "_vl";
            item.wordSoundVIName = names[n];
            h->addLibraryItem(item);
        }
    }
    D35GameController* game() const { return h->controller<D35GameController>(); }
    engine::Vec3 basket() const { return game()->ro->transform().position(); }
    // The limit of 10 s is well above the longest opening here, 0.25 * 4 + 1.5 = 2.5 s for five
    // apples, so a false result means picking never opened.
    bool opened() {
        return h->runUntil([&] { return game()->loadDone; }, 10);
    }
    std::unique_ptr<GameHarness> h;
};

TEST(D35, ApplesGrowAndSwayTogetherAndPicksOpenWhenTheLastHasSwayed) {
    D35Run run(levels({3}));
    ASSERT_TRUE(run.h->start(1));
    D35GameController* game = run.game();
    EXPECT_EQ(game->ro->findChild("Num")->getComponent<engine::TextRenderer>()->text(), "3");
    engine::GameObject* first = nullptr;
    ASSERT_TRUE(run.h->runUntil([&] { return !game->apples.empty(); }, 1));
    first = game->apples[0].get();
    // The first apple exists but loadDone is still false, so acceptsPress turns the press down and
    // the count stays at 0.
    run.h->drag(first, run.basket());
    EXPECT_EQ(game->currentApple, 0) << "no picks while the apples appear";
    ASSERT_TRUE(run.opened());
    const int m = static_cast<int>(game->apples.size());
    EXPECT_GE(m, 3);
    EXPECT_LE(m, 5);
    // The last apple is made 0.25 s after the one before it and then needs 1.5 s: four apples give
    // 0.75 + 1.5 = 2.25 s.
    EXPECT_NEAR(run.h->now() - run.h->setupGameAt(), 0.25 * (m - 1) + 1.5, 3 * kFrame);
    for (const auto& a : game->apples) {
        EXPECT_FLOAT_EQ(a->transform().localScale().x, 1);
        EXPECT_NEAR(a->transform().localRotation().z, 0, 1e-4f) << "swayed back upright";
    }
    // Appearing plays the sound once per apple, so the number of sounds equals the number of
    // apples.
    EXPECT_EQ(run.h->soundCount("pop"), m);
}

TEST(D35, TwoApplesReleasedWithinHalfASecondAreEachCountedOnceAndTheGameEndsOnce) {
    D35Run run(levels({2}));
    ASSERT_TRUE(run.h->start(1));
    D35GameController* game = run.game();
    ASSERT_TRUE(run.opened());
    run.h->drag(game->apples[0].get(), run.basket());
    run.h->drag(game->apples[1].get(), run.basket());
    // Taken after the second drop, whose check is the one that starts the ending.
    const double released = run.h->now();
    EXPECT_EQ(game->currentApple, 2);
    EXPECT_TRUE(game->gameDone) << "the last count closes picks at once";
    ASSERT_TRUE(run.h->runUntilDone(10));
    // One sound for each number shows that a check speaks the count it was given; reading the
    // shared counter late would say "2" twice.
    EXPECT_EQ(run.h->soundCount("1"), 1);
    EXPECT_EQ(run.h->soundCount("2"), 1);
    // The sum is 0.5 s until the check, 1 s of cheering and 2 s more, 3.5 s after the last
    // release.
    EXPECT_NEAR(run.h->doneAt() - released, 0.5 + kCheerSeconds + 2, 3 * kFrame);
    EXPECT_FALSE(game->apples[0]->activeSelf()) << "hidden after its count";
}

TEST(D35, ALandedAppleIsNotTakenAgainAndTheExtraApplesStayAfterTheLast) {
    // Seeds until the tree carries two extra apples.
    for (uint64_t seed = 1; seed < 40; ++seed) {
        D35Run run(levels({2}), {"0", "1", "2"}, seed);
        ASSERT_TRUE(run.h->start(1));
        D35GameController* game = run.game();
        ASSERT_TRUE(run.opened());
        // With N = 2 a full draw makes four apples; seeds that give two or three are passed over.
        if (game->apples.size() != 4) continue;
        engine::GameObject* landed = game->apples[0].get();
        run.h->drag(landed, run.basket());
        EXPECT_FALSE(landed->getComponent<engine::Collider>()->isEnabled());
        // The second drag starts before the apple is hidden at 0.5 s, so it is the switched-off
        // collider and inBasket that must stop it.
        run.h->drag(landed, run.basket());
        EXPECT_EQ(game->currentApple, 1) << "not counted twice";
        run.h->drag(game->apples[1].get(), run.basket());
        // Apples 2 and 3 are the extras; gameDone is already set, so a drag must leave them where
        // they hang.
        for (size_t k : {2u, 3u}) {
            engine::GameObject* extra = game->apples[k].get();
            const engine::Vec3 on = extra->transform().position();
            run.h->drag(extra, run.basket());
            EXPECT_NEAR(extra->transform().position().x, on.x, 1e-4f) << "not pickable after the last";
        }
        ASSERT_TRUE(run.h->runUntilDone(10));
        EXPECT_EQ(game->currentApple, 2);
        EXPECT_TRUE(game->apples[3]->activeSelf());
        return;
    }
    FAIL() << "no seed drew two extra apples";
}

TEST(D35, AWrongDropJumpsBackInOneSecondAndCannotBeTakenOnItsWay) {
    D35Run run(levels({3}));
    ASSERT_TRUE(run.h->start(1));
    D35GameController* game = run.game();
    ASSERT_TRUE(run.opened());
    engine::GameObject* apple = game->apples[0].get();
    const engine::Vec3 home = apple->transform().position();
    engine::Vec3 near = run.basket();
    near.x -= 1.31f; // just past 1.3
    run.h->drag(apple, near);
    EXPECT_EQ(game->currentApple, 0);
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    // The jump home takes 1 s, so at 0.3 s the apple is still on its way and returning is true.
    run.h->advance(0.3);
    run.h->drag(apple, run.basket());
    EXPECT_EQ(game->currentApple, 0) << "not taken during its return";
    run.h->advance(0.7);
    EXPECT_NEAR(apple->transform().position().x, home.x, 1e-4f);
    EXPECT_NEAR(apple->transform().position().y, home.y, 1e-4f);
    // The small extra time lets Wrong wake and clear returning, which happens after its own 1 s
    // wait and not when the jump itself ends.
    run.h->advance(0.1);
    run.h->drag(apple, run.basket());
    EXPECT_EQ(game->currentApple, 1) << "taken again once home";
}

TEST(D35, CountsAreSpokenByTheClipNamedAfterThemAndSilentWithoutOne) {
    // The clips of keys 1 and 2 are named the other way round; key 3's clip has another name.
    D35Run run(levels({3}), {"0", "2", "1", "three"});
    ASSERT_TRUE(run.h->start(1));
    D35GameController* game = run.game();
    ASSERT_TRUE(run.opened());
    run.h->drag(game->apples[0].get(), run.basket());
    // The check speaks 0.5 s after the drop, so 0.6 s is enough to hear this count before the next
    // apple is moved.
    run.h->advance(0.6);
    EXPECT_EQ(run.h->soundNames().back(), "1") << "the clip named 1, whatever its key";
    run.h->drag(game->apples[1].get(), run.basket());
    run.h->advance(0.6);
    EXPECT_EQ(run.h->soundCount("2"), 1);
    run.h->drag(game->apples[2].get(), run.basket());
    // A count without a clip must not hold the game up: the third check still starts the ending.
    ASSERT_TRUE(run.h->runUntilDone(10));
    EXPECT_EQ(run.h->soundCount("three"), 0) << "no clip is named 3";
}

TEST(D35, ALevelThatCannotBePlayedReportsReadyOnceAndEndsAtSetupGame) {
    struct Case {
        const char* what;
        int number;
        std::vector<std::string> names;
        const char* log;
    };
    // Each case fails for a different reason: no record, no word for 2, N below 1, and N = 9,
    // which would need 11 spots where the tree has 10.
    const Case cases[] = {
        {"beyond the set", 0, {"0"}, "Out Level"},
        {"a number word the library lacks", 3, {"0", "1", "", "3"}, "2 No Sprite Next Game"},
        {"N of none", 0, {"0"}, "D35"},
        {"fewer than N + 2 spots", 9, {"0"}, "D35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D35Run run(levels({c.number}), c.names);
        // The set holds one record, so level 5 lies past its end; the other cases play level 1.
        ASSERT_TRUE(run.h->start(std::string(c.what) == "beyond the set" ? 5 : 1));
        ASSERT_TRUE(run.h->runUntilDone(1));
        // Equal times show that the level ends as soon as SetupGame is called, without an opening
        // or a wait.
        EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_TRUE(run.game()->apples.empty());
        EXPECT_TRUE(run.h->logged(c.log)) << run.h->logText();
    }
}

} // namespace
} // namespace kibo
