/*
 * Plays the game through the harness and checks what a child would see and hear: the layout, the
 * arrival, the judging of releases, the end, and levels that cannot be played. B64Run builds a
 * level set from a list of pair counts and hides the harness setup. Tests that drag shoes first
 * call play(), which lets the arrivals finish, since a shoe's collider is off until it lands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b64/B64Controller.h"
#include "games/observation/b64/B64DragObj.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
constexpr float kAtTolerance = 0.5f + 1e-3f;
// Eight pictures are enough for eight pairs, so the test with SoLuong 8 fails on the size of the
// shelf and not on a lack of pictures.
const std::vector<std::string> kShoes = {"b64-a", "b64-b", "b64-c", "b64-d",
                                         "b64-e", "b64-f", "b64-g", "b64-h"};

struct B64Run {
    // Each count becomes one level, and levels are numbered from 1: with {3, 0}, start(2) plays
    // the record whose SoLuong is 0. The fixed default seed keeps runs repeatable.
    explicit B64Run(std::vector<int> counts, uint64_t seed = 9, std::vector<std::string> shoes = kShoes) {
        engine::Json set = {{"data", engine::Json::array()}};
        for (int n : counts)
            set["data"].push_back({{"SoLuong", n}});
        GameHarnessOptions o;
        o.seed = seed;
        o.games = registerGames({GAME_TYPE::B64});
        o.templateParams = {{"shoes", shoes}, {"playSounds", {"b64-arrive"}}};
        h = std::make_unique<GameHarness>(GAME_TYPE::B64, set, o);
    }
    B64Controller* game() const { return h->controller<B64Controller>(); }
    // Keeps the order of the list but drops inactive objects, so indices shift once a shoe is
    // hidden. Tests that drag several shoes take the list once, beforehand.
    std::vector<engine::GameObject*> shown(const std::vector<engine::Ref<engine::GameObject>>& list) const {
        std::vector<engine::GameObject*> out;
        for (const auto& obj : list)
            if (obj->activeSelf()) out.push_back(obj.get());
        return out;
    }
    std::vector<engine::GameObject*> loose() const { return shown(game()->ShoesRandom); }
    engine::GameObject* target(size_t i) const { return game()->PosShoesOnTheShelf[i].get(); }
    // Start and let every loose shoe land.
    void play(int level = 1) {
        ASSERT_TRUE(h->start(level));
        // Long enough for seven shoes: even a start after seven steps, at 3.5 s, lands by 4.25 s,
        // and two frames are added for frame rounding.
        h->advance(0.5 * 7 + 0.75 + 2 * kFrame);
    }
    std::unique_ptr<GameHarness> h;
};

// Looks at the red channel alone, which is enough to tell a blackened shoe from one whose tint has
// some red in it.
bool isBlack(const engine::GameObject* shoe) {
    return shoe->getComponent<engine::SpriteRenderer>()->color().r == 0;
}

TEST(B64, TheShelfHoldsOneBlackShoePerPairAndALooseTwinForEachPlusOneBelowSeven) {
    // These counts lie on both sides of the rule for the extra shoe: 3 pairs give 4 loose shoes, 7
    // pairs give 7. Several seeds keep one lucky order from passing the test.
    for (int pairs : {3, 7}) {
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE("pairs " + std::to_string(pairs) + " seed " + std::to_string(seed));
            B64Run run({pairs}, seed);
            ASSERT_TRUE(run.h->start(1));
            const std::vector<engine::GameObject*> shelf = run.shown(run.game()->ShoesOnTheShelf);
            ASSERT_EQ(static_cast<int>(shelf.size()), pairs);
            ASSERT_EQ(static_cast<int>(run.game()->PosShoesOnTheShelf.size()), pairs);
            std::set<std::string> onShelf;
            for (size_t i = 0; i < shelf.size(); ++i) {
                engine::GameObject* left = shelf[i]->child(0);
                engine::GameObject* right = shelf[i]->child(1);
                EXPECT_EQ(left->name(), right->name());
                EXPECT_NE(isBlack(left), isBlack(right)) << "one shoe of the pair is black";
                EXPECT_TRUE(run.target(i) == left || run.target(i) == right);
                EXPECT_TRUE(isBlack(run.target(i)));
                onShelf.insert(left->name());
            }
            // The set drops repeated names, so its size equals the number of pairs only if no
            // picture is used twice.
            EXPECT_EQ(static_cast<int>(onShelf.size()), pairs) << "every pair shows its own picture";
            const std::vector<engine::GameObject*> loose = run.loose();
            ASSERT_EQ(static_cast<int>(loose.size()), pairs < 7 ? pairs + 1 : pairs);
            for (size_t i = 0; i < loose.size(); ++i) {
                // Loose shoes are matched to pairs by index, and the extra one comes last. With 3
                // pairs, shoes 0 to 2 have a twin and shoe 3 has none.
                if (static_cast<int>(i) < pairs)
                    EXPECT_EQ(loose[i]->name(), run.target(i)->name())
                        << "loose shoe " << i << " fits pair " << i;
                else
                    EXPECT_EQ(onShelf.count(loose[i]->name()), 0u) << "the extra shoe fits no pair";
            }
            EXPECT_EQ(run.game()->nextGame, pairs);
        }
    }
}

TEST(B64, LooseShoesJumpInHalfASecondApartWithAClipAndCanBeTakenOnceLanded) {
    B64Run run({3});
    ASSERT_TRUE(run.h->start(1));
    const std::vector<engine::GameObject*> parked = run.loose();
    // Starts at the second shoe, because the first may already be moving when start returns.
    for (size_t i = 1; i < parked.size(); ++i) {
        engine::GameObject* shoe = parked[i];
        const auto* drag = shoe->getComponent<B64DragObj>();
        EXPECT_NEAR(shoe->transform().position().y, drag->oldPos.y - 5, 1e-4) << "parked below its place";
        EXPECT_FALSE(shoe->getComponent<engine::Collider>()->isEnabled());
    }
    engine::GameObject* second = parked[1];
    // The second shoe leaves at 0.5 s and lands at 1.25 s. This stops at 1.2 s, just before the
    // landing, and the next step goes to 1.3 s, just after it.
    run.h->advance(0.5 + 0.7);
    EXPECT_FALSE(second->getComponent<engine::Collider>()->isEnabled()) << "still in the air";
    run.h->advance(0.1);
    EXPECT_TRUE(second->getComponent<engine::Collider>()->isEnabled());
    EXPECT_NEAR(second->transform().position().y, second->getComponent<B64DragObj>()->oldPos.y, 1e-4);
    // By now 3.3 s have passed, and the fourth shoe left at about 1.5 s, so the clip must have
    // played once for each of the four.
    run.h->advance(2);
    EXPECT_EQ(run.h->soundCount("b64-arrive"), 4);
}

TEST(B64, AReleaseCountsWithinHalfAUnitOnEachAxisOfItsOwnBlackTwin) {
    struct Case {
        const char* what;
        engine::Vec3 offset;
        bool otherPair;
        bool fits;
    };
    // The diagonal offsets tell a square from a circle: 0.4 and 0.4 is about 0.57 from the centre,
    // which a radius of 0.5 would refuse, yet it must fit.
    const Case cases[] = {
        {"on it", {0, 0, 0}, false, true},
        {"0.4 right and 0.4 up (a corner of the square)", {0.4f, 0.4f, 0}, false, true},
        {"0.45 left and 0.45 down", {-0.45f, -0.45f, 0}, false, true},
        // At 0.5 (a hair beyond, as the pointer's way through screen points rounds).
        {"0.5 right", {kAtTolerance, 0, 0}, false, false},
        {"0.5 down", {0, -kAtTolerance, 0}, false, false},
        {"on another pair's black shoe", {0, 0, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B64Run run({3});
        run.play();
        engine::GameObject* shoe = run.loose()[0];
        const engine::Vec3 rest = shoe->transform().position();
        engine::GameObject* twin = run.target(c.otherPair ? 1 : 0);
        run.h->drag(shoe, twin->transform().position() + c.offset);
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), c.fits ? 1 : 0);
        EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), c.fits ? 0 : 1);
        // Checked before time moves on: the sound and the count come with the release itself,
        // while hiding the shoe or returning it takes until after the wait below.
        EXPECT_EQ(run.game()->nextGame, c.fits ? 2 : 3);
        run.h->advance(1.1);
        EXPECT_EQ(shoe->activeSelf(), !c.fits);
        EXPECT_EQ(isBlack(run.target(0)), !c.fits) << "the pair is whole only after a fit";
        EXPECT_TRUE(isBlack(run.target(1)));
        if (!c.fits) {
            EXPECT_NEAR(shoe->transform().position().x, rest.x, 1e-4) << "back at its place";
            EXPECT_NEAR(shoe->transform().position().y, rest.y, 1e-4);
        }
    }
}

TEST(B64, TheExtraShoeFitsNowhere) {
    B64Run run({3});
    run.play();
    // With three pairs the twins are shoes 0 to 2, so index 3 is the extra one.
    engine::GameObject* extra = run.loose()[3];
    for (size_t i = 0; i < 3; ++i) {
        run.h->drag(extra, run.target(i)->transform().position());
        // Gives the shoe time to return to its place before it is dragged again.
        run.h->advance(1.1);
    }
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 3);
    EXPECT_EQ(run.game()->nextGame, 3);
}

TEST(B64, TheLevelEndsTwoAndAHalfSecondsAfterTheLastRightReleaseOnce) {
    B64Run run({3});
    run.play();
    const std::vector<engine::GameObject*> loose = run.loose();
    double last = 0;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(run.h->isDone());
        run.h->drag(loose[i], run.target(i)->transform().position());
        // Overwritten on every turn, so after the loop it holds the time of the third release,
        // from which the 2.5 s are measured.
        last = run.h->now();
        // Shorter than a release takes to play out, so the next shoe is dropped while the previous
        // one is still being handled.
        run.h->advance(0.1);
    }
    ASSERT_TRUE(run.h->runUntilDone(5));
    EXPECT_NEAR(run.h->doneAt() - last, 2.5, 3 * kFrame);
    EXPECT_FALSE(loose[2]->activeSelf()) << "the shoe whose release ended the level is hidden";
    // Runs on well past the end, so that a second end report would show up in the count.
    run.h->advance(3);
    EXPECT_EQ(run.h->count(ContractCall::Kind::DoneGame), 1);
}

TEST(B64, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        std::vector<int> counts;
        int level;
        std::vector<std::string> shoes;
        const char* log;
        int videoRecord;
    };
    // Six pairs need seven loose shoes, one more than the six pictures in the last case. A level
    // beyond the set is expected to show the videos of record 0, while an existing but unplayable
    // level keeps its own record.
    const std::vector<Case> cases = {
        {"beyond the set", {3}, 2, kShoes, "Out Level", 0},
        {"no pair", {3, 0}, 2, kShoes, "SoLuong 0 puts no pair", 1},
        {"more pairs than the shelf holds", {8}, 1, kShoes, "SoLuong 8 needs more", 0},
        {"fewer pictures than loose shoes",
         {6},
         1,
         {"b64-a", "b64-b", "b64-c", "b64-d", "b64-e", "b64-f"},
         "SoLuong 6 needs more",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B64Run run(c.counts, 9, c.shoes);
        ASSERT_TRUE(run.h->start(c.level));
        ASSERT_TRUE(run.h->runUntilDone(1));
        EXPECT_LE(run.h->doneTime(), kFrame);
        EXPECT_TRUE(run.h->logged(c.log));
        // Even an unplayable level must report its data as ready, and just once.
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_TRUE(run.game()->PosShoesOnTheShelf.empty()) << "nothing is built";
        const auto& videos = run.h->calls()[1];
        ASSERT_EQ(videos.kind, ContractCall::Kind::SetupVideos);
        EXPECT_EQ(videos.record, const_cast<KiboAbstractLevel*>(videos.levels)->GetItem(c.videoRecord));
    }
}

} // namespace
} // namespace kibo
