/*
 * Plays B65 levels through a GameHarness: the landing of the shirts, right and wrong drops, the
 * end of a level and the levels that end at once. B65Run builds the level set from a list of
 * character counts and finds a shirt by the picture it shows, so the tests need not know where in
 * the row it lies. A test starts a level, advances the harness clock until the shirts have landed
 * and then drags; a drag before that is expected to do nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b65/B65Answer.h"
#include "games/observation/b65/B65GameController.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

// Used as the tolerance for events that are seen only on a frame step.
constexpr double kFrame = 1.0 / 60;
// Three shirts: each 1/3 s after the other, the last lands 1 s after its start.
constexpr double kThreeShirtsLanded = 2.0 / 3 + 1.0;
// A right drop is counted 1.66 s and a frame later; the end follows 2 s after that.
constexpr double kEndAfterLastRight = 1.66 + kFrame + 2.0;

// Each outfit gets its own picture names, such as "shirt-0" with "trousers-0". shirtShowing tells
// shirts apart by name alone, so a repeated name would make it return the wrong shirt.
engine::Json outfits(int n) {
    engine::Json list = engine::Json::array();
    for (int i = 0; i < n; ++i)
        list.push_back({{"ao", "shirt-" + std::to_string(i)}, {"quan", "trousers-" + std::to_string(i)}});
    return list;
}

// One harness for one game. Each entry of counts becomes one level record, so {2, 5} makes level 1
// with two characters and level 2 with five. The constructor does not start a level; the accessors
// below index the chosen case, so they need a level that started and could be played.
struct B65Run {
    explicit B65Run(std::vector<int> counts, uint64_t seed = 4, int outfitCount = 6) {
        engine::Json set = {{"data", engine::Json::array()}};
        for (int n : counts)
            set["data"].push_back({{"num_humans", n}});
        GameHarnessOptions o;
        o.seed = seed;
        o.games = registerGames({GAME_TYPE::B65});
        o.templateParams = {{"outfits", outfits(outfitCount)}};
        h = std::make_unique<GameHarness>(GAME_TYPE::B65, set, o);
    }
    B65GameController* game() const { return h->controller<B65GameController>(); }
    // Index i is shared by nvs and usedItems: character i wears outfit i.
    engine::GameObject* character(size_t i) const { return game()->nvs[i].get(); }
    engine::GameObject* ao(size_t i) const { return character(i)->findChild("ao"); }
    std::string playing(size_t i) const {
        return character(i)->getComponent<engine::SkeletonAnimation>()->currentName();
    }
    // The shirt of character i's outfit, and the one nobody wears.
    engine::GameObject* shirtOf(size_t i) const { return shirtShowing(game()->usedItems[i].ao->name); }
    // There is one used outfit more than characters, and the last one belongs to nobody.
    engine::GameObject* extraShirt() const { return shirtShowing(game()->usedItems.back().ao->name); }
    // Returns null when no shirt shows the picture, so a caller that drags the result relies on
    // the picture being in use.
    engine::GameObject* shirtShowing(const std::string& picture) const {
        for (const auto& s : game()->answers)
            if (s->getComponent<engine::SpriteRenderer>()->sprite()->name == picture) return s.get();
        return nullptr;
    }
    // Aims at the character's shirt place, which has a position even while it is hidden. The
    // offset moves the drop point away from it to test the distance rule.
    void dropOn(engine::GameObject* shirt, size_t i, engine::Vec3 offset = {}) {
        h->drag(shirt, ao(i)->transform().position() + offset);
    }
    std::unique_ptr<GameHarness> h;
};

// Compares local positions, because defaltPos is in the space of the shirts' group. Depth is left
// out.
void expectAtRest(const engine::GameObject* shirt) {
    const engine::Vec3 rest = shirt->getComponent<B65Answer>()->defaltPos;
    EXPECT_NEAR(shirt->transform().localPosition().x, rest.x, 1e-3);
    EXPECT_NEAR(shirt->transform().localPosition().y, rest.y, 1e-3);
}

TEST(B65, TwoCharactersGetCase2WithThreeShirtsOneOfThemWornByNobody) {
    // Several seeds, because which outfits are used and which shirt shows which picture may change
    // with the seed.
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        B65Run run({2}, seed);
        ASSERT_TRUE(run.h->start(1));
        ASSERT_EQ(run.game()->gz->name(), "Case2");
        EXPECT_TRUE(run.game()->gz->activeSelf());
        EXPECT_FALSE(run.h->find("GameZone/Case3")->activeSelf());
        ASSERT_EQ(run.game()->nvs.size(), 2u);
        ASSERT_EQ(run.game()->answers.size(), 3u);
        ASSERT_EQ(run.game()->usedItems.size(), 3u);
        EXPECT_EQ(run.playing(0), "stand") << "the first animation is the standing loop";
        // The three shirts start at 0, 1/3 and 2/3 s and fall for 1 s each, so the last lands at
        // about 1.67 s.
        run.h->advance(kThreeShirtsLanded);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(run.ao(i)->getComponent<engine::SpriteRenderer>()->sprite(),
                      run.game()->usedItems[i].ao);
            EXPECT_FALSE(run.ao(i)->activeSelf()) << "the shirt place is hidden until dressed";
            EXPECT_EQ(run.character(i)->findChild("quan")->getComponent<engine::SpriteRenderer>()->sprite(),
                      run.game()->usedItems[i].quan);
        }
        for (const auto& shirt : run.game()->answers)
            expectAtRest(shirt.get());
        ASSERT_NE(run.extraShirt(), nullptr);
        for (size_t i = 0; i < 2; ++i) {
            run.dropOn(run.extraShirt(), i);
            // Lets the jump back finish before the next drop. A shirt dragged during the jump is
            // ignored, and the second wrong sound would be missing.
            run.h->advance(0.6);
        }
        EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 2) << "the extra shirt never counts";
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 0);
    }
}

TEST(B65, AShirtCanBeTakenOnlyAfterTheLastLandsAndNotWhileAnotherJumpsBack) {
    B65Run run({2});
    ASSERT_TRUE(run.h->start(1));
    // About 1.57 s after the start, when the last shirt is still falling. The further 0.2 s below
    // passes the landing at about 1.67 s.
    run.h->advance(kThreeShirtsLanded - 0.1);
    run.dropOn(run.shirtOf(0), 0);
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 0) << "not before the last shirt lands";
    EXPECT_FALSE(run.ao(0)->activeSelf());
    run.h->advance(0.2);
    // A wrong drop: while it jumps back no other shirt can be taken.
    run.dropOn(run.extraShirt(), 0);
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    // The position is kept to show that the refused shirt did not move at all, which the missing
    // sound alone would not prove.
    const engine::Vec3 before = run.shirtOf(1)->transform().position();
    run.dropOn(run.shirtOf(1), 1);
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 0);
    EXPECT_NEAR(run.shirtOf(1)->transform().position().y, before.y, 1e-4);
    // Long enough for the wrong shirt to be back at rest and for the lock to open again.
    run.h->advance(0.35);
    expectAtRest(run.extraShirt());
    run.dropOn(run.shirtOf(1), 1);
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
}

TEST(B65, ARightShirtCountsNearerThanHalfAUnitToItsCharacter) {
    struct Case {
        const char* what;
        engine::Vec3 offset;
        bool dresses;
    };
    // The limit is on the straight distance, not on each axis: 0.3 and 0.3 give about 0.42 and
    // dress the character, while 0.4 and 0.4 give about 0.57 and do not, although each axis alone
    // is below 0.5.
    const Case cases[] = {
        {"on it", {0, 0, 0}, true},
        {"0.3 right and 0.3 up", {0.3f, 0.3f, 0}, true},
        {"0.4 on each axis (0.57 away)", {0.4f, -0.4f, 0}, false},
        {"0.6 left", {-0.6f, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B65Run run({2});
        ASSERT_TRUE(run.h->start(1));
        run.h->advance(kThreeShirtsLanded + kFrame);
        engine::GameObject* shirt = run.shirtOf(0);
        run.dropOn(shirt, 0, c.offset);
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), c.dresses ? 1 : 0);
        EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), c.dresses ? 0 : 1);
        EXPECT_EQ(run.ao(0)->activeSelf(), c.dresses);
        // On a right drop the dragged shirt's sprite is switched off and the character's own "ao"
        // is shown instead, so exactly one of the two is visible.
        EXPECT_EQ(shirt->getComponent<engine::SpriteRenderer>()->isEnabled(), !c.dresses);
        if (c.dresses) {
            EXPECT_EQ(run.playing(0), "win");
            // Just past the 1.66 s and a frame after which a right drop is counted and the cheer
            // gives way to the idle loop.
            run.h->advance(1.7);
            EXPECT_EQ(run.playing(0), "idle");
            EXPECT_EQ(run.game()->currentcorrect, 1);
        } else {
            run.h->advance(0.6);
            expectAtRest(shirt);
        }
    }
}

TEST(B65, TwoQuickRightDropsAreEachCounted) {
    B65Run run({2});
    ASSERT_TRUE(run.h->start(1));
    run.h->advance(kThreeShirtsLanded + kFrame);
    // No time is advanced between the two drops, so the second falls inside the first one's cheer.
    // Unlike a wrong drop, a right one must not keep the other shirts locked, and neither count
    // may be lost.
    run.dropOn(run.shirtOf(0), 0);
    run.dropOn(run.shirtOf(1), 1);
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 2);
    run.h->advance(1.8);
    EXPECT_EQ(run.game()->currentcorrect, 2);
    ASSERT_TRUE(run.h->runUntilDone(5));
}

TEST(B65, TheLevelEndsAfterTheLastRightDropOnceEvenWhenAWrongJumpBackEndsLater) {
    // Seconds from the last right drop to a wrong drop of the extra shirt (none: no wrong drop); its jump
    // back ends after the last count.
    for (double wrongAfter : {-1.0, 1.4}) {
        // The value -1 stands for the run without a wrong drop. With 1.4 the jump back is still
        // running when the last drop is counted at about 1.68 s, so its end must neither reopen
        // the lock nor end the level again.
        SCOPED_TRACE(wrongAfter);
        B65Run run({2});
        ASSERT_TRUE(run.h->start(1));
        run.h->advance(kThreeShirtsLanded + kFrame);
        run.dropOn(run.shirtOf(0), 0);
        run.h->advance(0.5);
        run.dropOn(run.shirtOf(1), 1);
        // All later times are measured from here, the moment the last right drop has been made.
        const double last = run.h->now();
        if (wrongAfter > 0) {
            run.h->advance(wrongAfter - 0.2);
            run.dropOn(run.extraShirt(), 0);
            ASSERT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
        }
        // Goes to 2.0 s after the last right drop in both runs, whatever time the wrong drop took.
        // That is after the last count at about 1.68 s and before the end at about 3.68 s.
        run.h->advance(last + 2.0 - run.h->now());
        EXPECT_FALSE(run.game()->answerIsAble.isOpen()) << "closed for good once all are dressed";
        // Character 0 was dressed over 0.5 s earlier, so its own cheer is over by now. Playing
        // "win" again shows that everybody cheers once the last one is dressed.
        EXPECT_EQ(run.playing(0), "win");
        EXPECT_EQ(run.playing(1), "win");
        const engine::Vec3 before = run.extraShirt()->transform().position();
        run.dropOn(run.extraShirt(), 1);
        EXPECT_NEAR(run.extraShirt()->transform().position().y, before.y, 1e-4) << "the extra shirt stays";
        ASSERT_TRUE(run.h->runUntilDone(5));
        EXPECT_NEAR(run.h->doneAt() - last, kEndAfterLastRight, 3 * kFrame);
        // Leaves time for a second end to show up before the calls are counted.
        run.h->advance(3);
        EXPECT_EQ(run.h->count(ContractCall::Kind::DoneGame), 1);
        EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), wrongAfter > 0 ? 1 : 0);
    }
}

TEST(B65, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        std::vector<int> counts;
        int level;
        int outfitCount;
        const char* log;
        int videoRecord;
    };
    // Levels count from 1, so level 2 of a set with one record is beyond it. Three characters need
    // four outfits because of the extra shirt, so three outfits are one too few.
    const std::vector<Case> cases = {
        {"beyond the set", {2}, 2, 6, "Out Level", 0},
        {"no case for the count", {2, 5}, 2, 6, "no Case5", 1},
        {"nobody to dress", {0}, 1, 6, "dresses nobody", 0},
        {"too few outfits", {3}, 1, 3, "3 characters need 4 outfits", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B65Run run(c.counts, 4, c.outfitCount);
        ASSERT_TRUE(run.h->start(c.level));
        ASSERT_TRUE(run.h->runUntilDone(1));
        EXPECT_LE(run.h->doneTime(), kFrame);
        EXPECT_TRUE(run.h->logged(c.log));
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_TRUE(run.game()->nvs.empty()) << "no case is shown";
        // The videos are still set up for a level that cannot be played. The level beyond the set
        // gets the first record, while {2, 5} at level 2 gets its own, record 1.
        const auto& videos = run.h->calls()[1];
        ASSERT_EQ(videos.kind, ContractCall::Kind::SetupVideos);
        EXPECT_EQ(videos.record, const_cast<KiboAbstractLevel*>(videos.levels)->GetItem(c.videoRecord));
    }
}

} // namespace
} // namespace kibo
