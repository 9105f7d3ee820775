/*
 * Plays the card-order game in a harness, with one level of named pictures, and checks the reveal,
 * the choice of slot, the win, the retry after a wrong order and the level with too few pictures.
 * Most tests first play through the reveal, because the cards take no touch before it ends. From
 * then on the helpers address cards in picture order, so card k belongs in slot k whatever the
 * seed did to the places.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/logic/c22/C22Controller.h"
#include "games/logic/c22/C22Drag.h"

namespace kibo {
namespace {

using engine::Vec3;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr const char* kTurn = "c22-turn";
constexpr const char* kLand = "c22-land";
// Three cards at 0.25 + 0.05 + 0.25 s each.
constexpr double kReveal = 1.65;

GameHarnessOptions optionsFor(uint64_t seed) {
    GameHarnessOptions o;
    o.seed = seed;
    o.games = registerGames({GAME_TYPE::C22});
    o.templateParams = {{"cardBack", "c22-back"}, {"slot", "c22-slot"}, {"backdrop", "c22-backdrop"},
                        {"BG", {"c22-board"}},    {"MoBai", kTurn},     {"LenOTrong", kLand}};
    return o;
}

// A set with a single record, so level 1 is the only one.
engine::Json levelOf(std::vector<std::string> pictures) {
    return {{"data", engine::Json::array({{{"sprites", pictures}}})}};
}

struct C22Run {
    explicit C22Run(uint64_t seed = 12345, std::vector<std::string> pictures = {"egg", "chick", "hen"})
        : h(GAME_TYPE::C22, levelOf(std::move(pictures)), optionsFor(seed)) {}
    C22Controller* game() const { return h.controller<C22Controller>(); }
    // Card k in picture order, slot k.
    engine::GameObject* card(int k) const { return game()->Items[static_cast<size_t>(k)].get(); }
    C22Drag* drag(int k) const { return card(k)->getComponent<C22Drag>(); }
    Vec3 slot(int k) const { return game()->Collape[static_cast<size_t>(k)]->transform().position(); }
    bool colliderOn(int k) const { return card(k)->getComponent<engine::Collider>()->isEnabled(); }
    int filled() const {
        return static_cast<int>(std::count(game()->checkItems.begin(), game()->checkItems.end(), 1));
    }
    void play() {
        ASSERT_TRUE(h.start(1));
        // The last turn back takes 0.3 s but is waited on for 0.25 s, so the extra 0.05 s lets it
        // finish.
        h.advance(kReveal + 0.05);
    }
    GameHarness h;
};

TEST(C22, TheCardsAreMixedAndTurnedOneByOneAndTakeNoTouchBeforeTheEnd) {
    // Several seeds, so that different mixes are tried.
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        C22Run run(seed);
        ASSERT_TRUE(run.h.start(1));
        std::vector<float> places;
        // Read through the tree, whose child order the mixing leaves alone, and before any drag is
        // tried.
        for (const auto& card : run.h.find("Cards")->children())
            places.push_back(card->transform().position().x);
        // While the cards turn, neither a drag onto a slot nor a tap does anything.
        for (int step = 0; run.h.now() - run.h.setupGameAt() < kReveal - 0.15; ++step) {
            for (const auto& card : run.h.find("Cards")->children()) {
                run.h.drag(card.get(), run.slot(step % 3), 3);
                run.h.tap(card.get());
            }
        }
        EXPECT_EQ(run.filled(), 0);
        EXPECT_EQ(run.h.soundCount(kLand), 0);
        // Tops the time up to 1.70 s after set-up, however long the drags took.
        run.h.advance(kReveal + 0.05 - (run.h.now() - run.h.setupGameAt()));
        // Three turns 0.55 s apart; every back hidden; every card at one of the places, each place taken.
        const std::vector<double> turns = run.h.soundTimes(kTurn);
        ASSERT_EQ(turns.size(), 3u);
        EXPECT_NEAR(turns[1] - turns[0], 0.55, 0.03);
        EXPECT_NEAR(turns[2] - turns[1], 0.55, 0.03);
        std::vector<float> now;
        for (int k = 0; k < 3; ++k) {
            EXPECT_FALSE(run.card(k)->child(0)->activeSelf());
            EXPECT_TRUE(run.colliderOn(k));
            // The remembered home is the mixed place, so the attempted drags must not have moved
            // the card.
            EXPECT_EQ(run.card(k)->transform().position(), run.drag(k)->OldPos);
            now.push_back(run.card(k)->transform().position().x);
        }
        // Both lists are sorted because only the set of places must survive, not which card has
        // which.
        std::sort(places.begin(), places.end());
        std::sort(now.begin(), now.end());
        EXPECT_EQ(now, places);
    }
}

TEST(C22, ACardGoesToTheLowestFreeSlotWithinReachElseBack) {
    C22Run run;
    run.play();
    // Two slots 1 apart: a release 0.5 from each is within reach of both.
    engine::GameObject* slot1 = run.game()->Collape[1].get();
    // Slot 0 is at x -3.4, so slot 1 moves to -2.4 and the release point is -2.9.
    slot1->transform().setPosition(run.slot(0) + Vec3{1, 0, 0});
    const Vec3 between = run.slot(0) + Vec3{0.5f, 0, 0};
    run.h.drag(run.card(2), between);
    EXPECT_EQ(run.game()->checkItems, (std::vector<int>{1, 0, 0}));
    // Card 2 does not belong in slot 0, yet it is taken: order is judged only when all slots are
    // full.
    EXPECT_EQ(run.drag(2)->inSlot, 0);
    EXPECT_FALSE(run.colliderOn(2));
    // Over the filled slot, the next free one in reach takes the card.
    run.h.drag(run.card(0), between);
    EXPECT_EQ(run.game()->checkItems, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(run.drag(0)->inSlot, 1);
    // Longer than the 0.5 s move, so the card has arrived.
    run.h.advance(0.6);
    EXPECT_NEAR((run.card(0)->transform().position() - run.slot(1)).xy().length(), 0, 1e-3);
    // No free slot within reach: back to its place, still draggable.
    run.h.drag(run.card(1), between);
    EXPECT_EQ(run.filled(), 2);
    run.h.advance(0.6);
    EXPECT_EQ(run.card(1)->transform().position(), run.drag(1)->OldPos);
    EXPECT_TRUE(run.colliderOn(1));
    // Only the two landings sound; the card sent back makes none.
    EXPECT_EQ(run.h.soundCount(kLand), 2);
}

TEST(C22, TheRightOrderEndsTwoSecondsAfterTheThirdDropEvenWithACardStillMoving) {
    C22Run run;
    run.play();
    // 0.6 off its slot: within the slot's reach, so taken, and judged by the slot it fills.
    run.h.drag(run.card(1), run.slot(1) + Vec3{0.6f, 0.6f, 0});
    run.h.drag(run.card(0), run.slot(0) + Vec3{-0.3f, 0, 0});
    run.h.drag(run.card(2), run.slot(2) + Vec3{0, -0.6f, 0});
    // Read right after the third drop, while that card's 0.5 s move is still running.
    const double third = run.h.now();
    // The win is judged at the drop itself, without waiting for the cards to settle.
    EXPECT_TRUE(run.h.logged("WinGame"));
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
    ASSERT_TRUE(run.h.runUntilDone());
    EXPECT_NEAR(run.h.doneAt() - third, 2.0, 0.05);
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0);
}

TEST(C22, AWrongOrderSendsEveryCardBackToItsMixedPlaceAfterOneSecond) {
    C22Run run(7);
    run.play();
    std::vector<Vec3> mixed;
    for (int k = 0; k < 3; ++k)
        mixed.push_back(run.card(k)->transform().position());
    // Cards 0 and 1 are exchanged and card 2 is right, so one correct card must not save the
    // order.
    run.h.drag(run.card(0), run.slot(1));
    run.h.drag(run.card(1), run.slot(0));
    run.h.drag(run.card(2), run.slot(2));
    EXPECT_EQ(run.filled(), 3);
    // Just short of the 1 s wait: the slots must still be full and no sound played. The next 0.15
    // s crosses it.
    run.h.advance(0.9);
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0);
    EXPECT_EQ(run.filled(), 3);
    run.h.advance(0.15);
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_EQ(run.filled(), 0);
    // Brings the time since the third drop to 1.6 s, past the 1 s wait and the 0.5 s move home.
    run.h.advance(0.55);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(run.card(k)->transform().position(), mixed[static_cast<size_t>(k)]);
        EXPECT_TRUE(run.colliderOn(k));
        // The reset must reach each card, including the one that was in its right slot.
        EXPECT_EQ(run.drag(k)->inSlot, -1);
    }
    EXPECT_FALSE(run.h.isDone());
    // The child tries again and wins.
    for (int k = 0; k < 3; ++k)
        run.h.drag(run.card(k), run.slot(k));
    EXPECT_TRUE(run.h.runUntilDone());
}

TEST(C22, FewerThanThreePicturesEndAtSetupGame) {
    // Two pictures for three cards, so game set-up ends the level.
    C22Run run(12345, {"egg", "chick"});
    ASSERT_TRUE(run.h.start(1));
    EXPECT_TRUE(run.h.logged(" No Sprites"));
    EXPECT_TRUE(run.h.isDone());
    EXPECT_NEAR(run.h.doneTime(), 0, 0.05);
    // No turning sound means the reveal never began.
    EXPECT_EQ(run.h.soundCount(kTurn), 0);
}

} // namespace
} // namespace kibo
