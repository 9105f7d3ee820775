/*
 * Plays levels through GameHarness and checks positions, sounds, flags and contract calls. Each
 * test builds an A13Run from lists of picture keys, starts a level, advances time and mostly drags
 * pictures to chosen points. The order of these steps decides the result, because a picture can be
 * dragged only once it has jumped into the column. The last test covers levels that end before a
 * picture is placed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/memory/a13/A13GameController.h"
#include "games/memory/a13/A13Item.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
// The pictures jump 2 s after SetupGame's next frame and land 0.3 s later.
constexpr double kInColumn = 2.0 + 0.3 + 3 * kFrame;
constexpr const char* kJump = "a13-jump";
// Seven keys, one more than the six places, so the whole list also serves as the level with too
// many.
const std::vector<std::string> kKeys = {"apple", "ball", "cat", "dog", "fish", "star", "sun"};

using Levels = std::vector<std::vector<std::string>>;

struct A13Run {
    // Levels are numbered from 1 in the order of the lists. A list may hold a key that kKeys
    // lacks, which is how a missing library item is made.
    explicit A13Run(Levels levels, uint64_t seed = 3) {
        engine::Json set = {{"data", engine::Json::array()}};
        for (auto& keys : levels)
            set["data"].push_back({{"nameKey", keys}});
        GameHarnessOptions o;
        o.seed = seed;
        o.games = registerGames({GAME_TYPE::A13});
        o.templateParams = {{"jumpSound", kJump}};
        h = std::make_unique<GameHarness>(GAME_TYPE::A13, set, o);
        h->addLibraryItems(kKeys);
    }
    A13GameController* game() const { return h->controller<A13GameController>(); }
    // The index must be below realItems.size(), so a test starts the level and advances first; a
    // level that cannot be played leaves the list empty.
    engine::GameObject* picture(size_t i) const { return game()->realItems[i].get(); }
    A13Item* item(size_t i) const { return picture(i)->getComponent<A13Item>(); }
    engine::Vec3 at(size_t i) const { return picture(i)->transform().position(); }
    std::unique_ptr<GameHarness> h;
};

// Compares x and y only, so a difference in depth does not fail a test.
void expectAt(engine::Vec3 actual, engine::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// With markers at y 3.6 and -3.6, two pictures land on the markers themselves and four at 3.6,
// 1.2, -1.2 and -3.6.
TEST(A13, PicturesJumpIntoAnEvenColumnBetweenTheMarkersAfterTwoSeconds) {
    for (size_t n : {2u, 4u}) {
        SCOPED_TRACE(n);
        A13Run run(Levels{std::vector<std::string>(kKeys.begin(), kKeys.begin() + static_cast<long>(n))});
        ASSERT_TRUE(run.h->start(1));
        // Two frames are enough for the pictures to be placed but end well before the jump, so the
        // home positions can be checked.
        run.h->advance(2 * kFrame);
        ASSERT_EQ(run.game()->realItems.size(), n);
        const engine::Vec3 top = run.game()->topPos->transform().position();
        const engine::Vec3 bottom = run.game()->botPos->transform().position();
        for (size_t i = 0; i < n; ++i) {
            expectAt(run.at(i), run.item(i)->correctPos);
            EXPECT_TRUE(run.picture(i)->getComponent<engine::SpriteRenderer>()->hasSprite());
            EXPECT_EQ(run.picture(i)->getComponent<engine::BoxCollider>()->size(),
                      (engine::Vec2{2.56f, 2.56f}));
        }
        EXPECT_EQ(run.h->soundCount(kJump), 0);
        run.h->advance(kInColumn);
        EXPECT_EQ(run.h->soundCount(kJump), 1);
        for (size_t i = 0; i < n; ++i) {
            const float y = top.y - static_cast<float>(i) * (top.y - bottom.y) / static_cast<float>(n - 1);
            expectAt(run.at(i), {top.x, y, 0});
            EXPECT_TRUE(run.item(i)->isChoosed);
        }
        // The places left over show no picture and take no drag.
        for (const auto& place : run.game()->items) {
            if (place->getComponent<A13Item>()->isChoosed) continue;
            EXPECT_FALSE(place->getComponent<engine::SpriteRenderer>()->hasSprite());
            const engine::Vec3 before = place->transform().position();
            run.h->drag(place.get(), before + engine::Vec3{1, 1, 0});
            expectAt(place->transform().position(), before);
        }
        // Also covers the drags of the empty places above: they must not count as wrong drops.
        EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 0);
    }
}

// Compares the first key's place over twelve seeds; more than two different names show that the
// places are drawn, not taken in template order.
TEST(A13, TheOrderOfThePlacesVariesWithTheSeed) {
    std::set<std::string> firstPlaces;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        A13Run run(Levels{{"apple", "ball", "cat"}}, seed);
        ASSERT_TRUE(run.h->start(1));
        run.h->advance(2 * kFrame);
        firstPlaces.insert(run.picture(0)->name());
    }
    EXPECT_GT(firstPlaces.size(), 2u);
}

TEST(A13, NoPictureCanBeDraggedBeforeItIsInTheColumn) {
    A13Run run(Levels{{"apple", "ball", "cat"}});
    ASSERT_TRUE(run.h->start(1));
    // 1.7 s is before the jump starts, so the picture still stands on its home.
    run.h->advance(1.7);
    const engine::Vec3 home = run.at(0);
    run.h->drag(run.picture(0), home + engine::Vec3{2, 0, 0}, 4);
    expectAt(run.at(0), home);
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 0);
    EXPECT_FALSE(run.item(0)->isCorrect);
}

// Distance is measured in the plane, not per axis: offsets of 0.3 and 0.3 give 0.42 and count,
// while 0.4 and 0.4 give 0.57 and do not, though each is below 0.5.
TEST(A13, ADropCountsOnlyNearerThanHalfAUnitToItsOwnHome) {
    struct Case {
        const char* what;
        engine::Vec3 offset;
        bool otherHome;
        bool home;
    };
    const Case cases[] = {
        {"on its home", {0, 0, 0}, false, true},
        {"just inside along x", {0.49f, 0, 0}, false, true},
        {"diagonal, 0.42 away", {0.3f, -0.3f, 0}, false, true},
        // A hair beyond 0.5, as the pointer's way through screen points rounds.
        {"at 0.5 along y", {0, 0.501f, 0}, false, false},
        {"each axis inside, 0.57 away", {0.4f, 0.4f, 0}, false, false},
        {"on another picture's home", {0, 0, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh run for each case, since a picture that got home cannot be dragged again.
        A13Run run(Levels{{"apple", "ball", "cat"}});
        ASSERT_TRUE(run.h->start(1));
        run.h->advance(kInColumn);
        const engine::Vec3 column = run.at(0);
        const engine::Vec3 target =
            (c.otherHome ? run.item(1)->correctPos : run.item(0)->correctPos) + c.offset;
        run.h->drag(run.picture(0), target);
        EXPECT_EQ(run.item(0)->isCorrect, c.home);
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), c.home ? 1 : 0);
        EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), c.home ? 0 : 1);
        // Long enough for the jump back to end before the position is compared.
        run.h->advance(0.4);
        if (c.home) {
            expectAt(run.at(0), run.item(0)->correctPos);
            // A picture at home takes no more input.
            run.h->drag(run.picture(0), column);
            expectAt(run.at(0), run.item(0)->correctPos);
            EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 0);
        } else {
            expectAt(run.at(0), column);
            // Dropping on another picture's home must not mark that other picture as placed
            // either.
            EXPECT_FALSE(run.item(1)->isCorrect);
        }
        EXPECT_FALSE(run.h->isDone());
    }
}

TEST(A13, APictureTakenDuringItsJumpBackStaysWhereItIsDropped) {
    A13Run run(Levels{{"apple", "ball"}});
    ASSERT_TRUE(run.h->start(1));
    run.h->advance(kInColumn);
    run.h->drag(run.picture(0), {0, 0, 0}, 4);
    ASSERT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    // The wrong drop has started the jump back, which is still under way 0.1 s later when the
    // second drag begins.
    run.h->advance(0.1);
    run.h->drag(run.picture(0), run.item(0)->correctPos, 4);
    EXPECT_TRUE(run.item(0)->isCorrect);
    // A jump left running would carry the picture back to the column in this time.
    run.h->advance(0.5);
    expectAt(run.at(0), run.item(0)->correctPos);
}

TEST(A13, TheLevelEndsTwoSecondsAfterTheLastPictureIsHomeOnce) {
    A13Run run(Levels{{"apple", "ball", "cat"}});
    ASSERT_TRUE(run.h->start(1));
    run.h->advance(kInColumn);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(run.h->isDone());
        run.h->drag(run.picture(i), run.item(i)->correctPos);
        run.h->advance(0.5);
    }
    // The time of the last drop, as the loop advanced 0.5 s after it.
    const double home = run.h->now() - 0.5;
    ASSERT_TRUE(run.h->runUntilDone(5));
    EXPECT_NEAR(run.h->doneAt() - home, 2.0, 3 * kFrame);
    EXPECT_TRUE(run.h->doneCheer());
    run.h->advance(3);
    EXPECT_EQ(run.h->count(ContractCall::Kind::DoneGame), 1);
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 3);
}

TEST(A13, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        Levels levels;
        int level;
        const char* log;
        int videoRecord;
    };
    const std::vector<Case> cases = {
        {"beyond the set", {{"apple", "ball"}}, 2, "Out Level", 0},
        {"a key the library lacks", {{"apple", "ball"}, {"apple", "unicorn"}}, 2, "no library item", 1},
        {"one key", {{"apple"}}, 1, "a level needs 2 to 6 keys, not 1", 0},
        {"more keys than places", {kKeys}, 1, "a level needs 2 to 6 keys, not 7", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        A13Run run(c.levels);
        ASSERT_TRUE(run.h->start(c.level));
        ASSERT_TRUE(run.h->runUntilDone(1));
        EXPECT_LE(run.h->doneTime(), 2 * kFrame);
        EXPECT_TRUE(run.h->logged(c.log));
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_TRUE(run.game()->realItems.empty()) << "no picture is placed";
        // Runs past the 2 s after which a playable level would jump.
        run.h->advance(3);
        EXPECT_EQ(run.h->soundCount(kJump), 0);
        // The videos are expected to be set up as the second contract call even though the level
        // cannot be played.
        const auto& videos = run.h->calls()[1];
        ASSERT_EQ(videos.kind, ContractCall::Kind::SetupVideos);
        // The expected record is the level's own, or record 0 when the number lies beyond the set.
        EXPECT_EQ(videos.record, const_cast<KiboAbstractLevel*>(videos.levels)->GetItem(c.videoRecord));
    }
}

} // namespace
} // namespace kibo
