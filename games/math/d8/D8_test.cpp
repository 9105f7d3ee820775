/*
 * Runs D8 in the test harness and checks what the boxes show, when taps count and how unplayable
 * levels end. The helpers build a level set of one record from box contents, and D8Run starts a
 * game on it and reads boxes and borders back. Taps are placed just before and after the moments
 * when the lock should change, so the tests depend on the controller's waits. The sum's spacing is
 * tested directly, without a game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d8/D8GameController.h"
#include "games/math/d8/D8Level.h"

namespace kibo {
namespace {

using testing::GameHarness;
using testing::GameHarnessOptions;

// The only clip in the list, so whichever one is picked, its count equals the number of boxes
// filled.
constexpr const char* kFill = "d8-fill";
// The text takes 0.5 s and each of the three boxes 0.75 s; taps open 0.25 s after the last.
constexpr double kUntilTaps = 0.5 + 3 * 0.75 + 0.25;

GameHarnessOptions options() {
    GameHarnessOptions o;
    o.games = registerGames({GAME_TYPE::D8});
    o.templateParams = {{"background", "d8-bg"},   {"textBoard", "d8-board"},  {"box", "d8-box"},
                        {"gach", "d8-gach"},       {"correctBor", "d8-right"}, {"wrongBor", "d8-wrong"},
                        {"LBD8", {"dot", "star"}}, {"audioClips", {kFill}}};
    return o;
}

// The first group is red and the second blue, so a counter's tint tells which group it came from.
engine::Json box(int num1, int num2, bool pheptru = false) {
    return {{"num1", num1},
            {"color1", {1, 0, 0, 1}},
            {"pheptru", pheptru},
            {"num2", num2},
            {"color2", {0, 0, 1, 1}}};
}

// The set holds a single record, which is why the tests start level 1.
engine::Json levelOf(engine::Json boxes, int correctIdx, const char* keyImg = "dot", const char* pt = "3+2") {
    return {{"data", engine::Json::array(
                         {{{"pt", pt}, {"keyImg", keyImg}, {"Ans", boxes}, {"correctIdx", correctIdx}}})}};
}

// Only the second box shows the default sum, three and two, so the level goes with correctIdx 2.
engine::Json threeBoxes() {
    return engine::Json::array({box(2, 2), box(3, 2), box(3, 3)});
}

struct D8Run {
    explicit D8Run(const engine::Json& levels) : h(GAME_TYPE::D8, levels, options()) {}
    D8GameController* game() const { return h.controller<D8GameController>(); }
    engine::GameObject* box(int i) const { return game()->answers[static_cast<size_t>(i)].get(); }
    // An empty name means that no border is shown.
    std::string border(int i) const {
        const auto* r = box(i)->findChild("Bor")->getComponent<engine::SpriteRenderer>();
        return r->hasSprite() ? r->sprite()->name : std::string();
    }
    GameHarness h;
};

TEST(D8, EachBoxShowsItsGroupsInOneRowWithStrikesOverTheSecondGroupOfADifference) {
    struct Case {
        int num1, num2;
        bool pheptru;
    };
    // The second case draws 5 + 2 = 7 counters with the last two struck. The last two cases leave
    // one group empty: all four counters struck, then none.
    for (const Case& c : {Case{3, 2, false}, Case{5, 2, true}, Case{0, 4, true}, Case{4, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.num1) + (c.pheptru ? " - " : " + ") + std::to_string(c.num2));
        D8Run run(levelOf(engine::Json::array({box(c.num1, c.num2, c.pheptru), box(1, 1), box(2, 2)}), 2));
        ASSERT_TRUE(run.h.start(1));
        run.h.advance(kUntilTaps);
        std::vector<const engine::GameObject*> counters, strikes;
        // Copies are told apart from "SpawnPos" and "Bor" by name. They are listed in the order
        // they were made, so index k is also the place in the row.
        for (const auto& child : run.box(0)->children()) {
            if (child->name() == "Item(Clone)") counters.push_back(child.get());
            if (child->name() == "Gach(Clone)") strikes.push_back(child.get());
        }
        ASSERT_EQ(static_cast<int>(counters.size()), c.num1 + c.num2);
        for (size_t k = 0; k < counters.size(); ++k) {
            const auto* r = counters[k]->getComponent<engine::SpriteRenderer>();
            EXPECT_EQ(r->sprite()->name, "dot");
            // With groups of 3 and 2, counters 0 to 2 must be red, and 3 and 4 blue.
            const bool first = static_cast<int>(k) < c.num1;
            const engine::Color tint = first ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 1, 1};
            EXPECT_EQ(r->color(), tint);
            EXPECT_NEAR(counters[k]->transform().localScale().x, 0.15f, 1e-4);
            EXPECT_NEAR(counters[k]->transform().localScale().y, 0.18f, 1e-4);
            // The step must stay the same across the border between the groups, since both share
            // one row.
            if (k > 0) {
                EXPECT_NEAR(counters[k]->transform().localPosition().x -
                                counters[k - 1]->transform().localPosition().x,
                            0.5f, 1e-4);
            }
        }
        ASSERT_EQ(static_cast<int>(strikes.size()), c.pheptru ? c.num2 : 0);
        for (size_t s = 0; s < strikes.size(); ++s) {
            // Strike s lies over counter num1 + s: with 5 and 2, strike 0 is compared with counter
            // 5. The smaller z puts it in front.
            const engine::Vec3 under = counters[static_cast<size_t>(c.num1) + s]->transform().localPosition();
            EXPECT_NEAR(strikes[s]->transform().localPosition().x, under.x, 1e-4);
            EXPECT_NEAR(strikes[s]->transform().localPosition().z, under.z - 0.1f, 1e-4);
            EXPECT_NEAR(strikes[s]->transform().localScale().x, 1.1f, 1e-4);
        }
    }
}

TEST(D8, TapsWaitForTheBoxesAndHalfASecondAfterAWrongOneAndTheRightOneEndsTheGame) {
    D8Run run(levelOf(threeBoxes(), 2));
    ASSERT_TRUE(run.h.start(1));
    const std::vector<double> fills = [&] {
        // Stops at 2.9 s, after the third box began to fill at 2.0 s but before taps open at 3.0
        // s.
        run.h.advance(kUntilTaps - 0.1);
        return run.h.soundTimes(kFill);
    }();
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_NEAR(fills[1] - fills[0], 0.75, 0.03);
    // While the boxes fill, even the right box takes no tap.
    run.h.tap(run.box(1));
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0);
    // Now at 3.05 s, just after the lock opens.
    run.h.advance(0.15);
    run.h.tap(run.box(0));
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_EQ(run.border(0), "d8-wrong");
    // Two taps on the right box, at once and 0.3 s after the wrong one, both inside the half
    // second in which taps are ignored.
    run.h.tap(run.box(1));
    run.h.advance(0.3);
    run.h.tap(run.box(1));
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0) << "locked for 0.5 s after the wrong tap";
    // This makes 0.55 s since the wrong tap: the border is cleared and taps count again.
    run.h.advance(0.25);
    EXPECT_EQ(run.border(0), "");
    run.h.tap(run.box(1));
    const double right = run.h.now();
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
    EXPECT_EQ(run.border(1), "d8-right");
    run.h.tap(run.box(2));
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1) << "locked for good after the right tap";
    ASSERT_TRUE(run.h.runUntilDone());
    // 0.5 s of the right border and then the 2 s of DoneGame.
    EXPECT_NEAR(run.h.doneAt() - right, 2.5, 0.05);
    const auto* word = run.game()->pt->findChild("Word")->getComponent<engine::TextRenderer>();
    EXPECT_EQ(word->text(), "3 + 2");
}

TEST(D8, TheSumIsSpacedAroundItsSignsOnly) {
    struct Case {
        const char* pt;
        const char* shown;
    };
    // The two-digit cases show that a number is not split, and "7" that a text without a sign
    // stays as it is.
    for (const Case& c :
         {Case{"3+2", "3 + 2"}, Case{"12+3", "12 + 3"}, Case{"10-5", "10 - 5"}, Case{"7", "7"}})
        EXPECT_EQ(spacedSum(c.pt), c.shown) << c.pt;
}

TEST(D8, LevelsWithoutTheirContentEndAtSetupGame) {
    struct Case {
        const char* why;
        engine::Json levels;
        const char* log;
    };
    // The missing picture is found out only in Solve, while the other three records are already
    // refused in SetupGameData. A null log means that the message is not checked.
    const std::vector<Case> cases{
        {"a picture not in the list", levelOf(threeBoxes(), 2, "moon"), "Not Found Item!"},
        {"no right box (0)", levelOf(threeBoxes(), 0), nullptr},
        {"no right box (past the boxes)", levelOf(threeBoxes(), 4), nullptr},
        {"counters for two of three boxes", levelOf(engine::Json::array({box(1, 1), box(2, 1)}), 1),
         nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        D8Run run(c.levels);
        ASSERT_TRUE(run.h.start(1));
        EXPECT_TRUE(run.h.isDone());
        EXPECT_NEAR(run.h.doneTime(), 0, 0.05);
        // No box began to fill before the end.
        EXPECT_EQ(run.h.soundCount(kFill), 0);
        if (c.log) {
            EXPECT_TRUE(run.h.logged(c.log));
        }
    }
}

} // namespace
} // namespace kibo
