/*
 * Checks the game from its parser up to whole levels played in a test harness. The parser test
 * needs no game; the others build a D9Run from a one-record level set, start level 1, move time on
 * and tap slots. Most checks depend on the exact schedule of lever, reels and locks, so a change
 * to the controller's timing constants means working the waits here out again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d9/D9Answer.h"
#include "games/math/d9/D9GameController.h"
#include "games/math/d9/D9Level.h"

namespace kibo {
namespace {

using testing::GameHarness;
using testing::GameHarnessOptions;

// Clip names given to the template, by which the harness counts plays.
constexpr const char* kSpin = "d9-spin";
constexpr const char* kRight = "d9-right";
// The lever 0.5 s after SetupGame, three stones 0.25 s apart, taps 0.25 s after the last.
constexpr double kUntilTaps = 0.5 + 3 * 0.25 + 0.25;

// Leaves out "figures", so both figures have empty frame lists; the dance is still checked by its
// animation name.
GameHarnessOptions options() {
    GameHarnessOptions o;
    o.games = registerGames({GAME_TYPE::D9});
    o.templateParams = {{"background", "d9-bg"},   {"box", "d9-box"},     {"blank", "d9-blank"},
                        {"machine", "d9-machine"}, {"stone", "d9-stone"}, {"window", "d9-window"},
                        {"gat", "d9-gat"},         {"nor", "d9-nor"},     {"quaySo", kSpin},
                        {"chonDung", kRight}};
    return o;
}

// Wraps one record in "data", so level 1 is the only level.
engine::Json levelOf(const char* pheptinh, const char* dapan, const char* kq) {
    return {{"data", engine::Json::array({{{"pheptinh", pheptinh}, {"dapan", dapan}, {"kq", kq}}})}};
}

// The accessors look into the running game, so they are used only after h.start has succeeded.
struct D9Run {
    explicit D9Run(const engine::Json& levels) : h(GAME_TYPE::D9, levels, options()) {}
    D9GameController* game() const { return h.controller<D9GameController>(); }
    engine::GameObject* slot(int i) const { return game()->answers[static_cast<size_t>(i)].get(); }
    engine::GameObject* stone(int i) const { return slot(i)->findChild("da"); }
    // The path starts at the equation object and must lead to a text renderer, as neither lookup
    // is checked.
    std::string label(const char* path) const {
        const auto* r = game()->phepTinh->findChild(path)->getComponent<engine::TextRenderer>();
        return r->text();
    }
    GameHarness h;
};

TEST(D9, EquationsSplitAroundTheirSignWithTheBlankOnEitherSide) {
    struct Case {
        const char* text;
        bool ok, blankFirst;
        const char *number1, *dau, *number2;
    };
    // The refused cases fail at different checks: "3+5" has no "=", "?=5" has no sign, "?+=5" has
    // an empty known operand, and "?+?=5" and "2+3=5" do not have exactly one blank. In "?-4=-1"
    // the second minus stands after "=", so it stays with the result.
    for (const Case& c :
         {Case{"?+3=5", true, true, "3", "+", "5"}, Case{"2+?=5", true, false, "2", "+", "5"},
          Case{"12-?=7", true, false, "12", "-", "7"}, Case{"?+10=15", true, true, "10", "+", "15"},
          Case{"-2+?=3", true, false, "-2", "+", "3"}, Case{"?-4=-1", true, true, "4", "-", "-1"},
          Case{"3+5", false, false, "", "", ""}, Case{"?+?=5", false, false, "", "", ""},
          Case{"2+3=5", false, false, "", "", ""}, Case{"?=5", false, false, "", "", ""},
          Case{"?+=5", false, false, "", "", ""}}) {
        SCOPED_TRACE(c.text);
        const std::optional<D9Equation> eq = parseEquation(c.text);
        ASSERT_EQ(eq.has_value(), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(eq->blankFirst, c.blankFirst);
        EXPECT_EQ(eq->Number1, c.number1);
        EXPECT_EQ(eq->dau, c.dau);
        EXPECT_EQ(eq->Number2, c.number2);
    }
    // The empty middle entry must stay, or the 3 would move to the second slot.
    EXPECT_EQ(splitAnswers("1,,3"), (std::vector<std::string>{"1", "", "3"}));
}

TEST(D9, TheBlankTakesTheMissingOperandsPlaceAndShowsTheAnswerOnlyOnTheRightTap) {
    for (const char* pheptinh : {"?+3=5", "2+?=5"}) {
        SCOPED_TRACE(pheptinh);
        const bool blankFirst = pheptinh[0] == '?';
        // Both lists hold the right answer second, so slot(1) is right and slot(0) wrong in either
        // case.
        D9Run run(levelOf(pheptinh, blankFirst ? "4,2,3" : "4,3,2", blankFirst ? "2" : "3"));
        ASSERT_TRUE(run.h.start(1));
        D9GameController* game = run.game();
        const float pos1 = game->phepTinh->findChild("Pos1")->transform().localPosition().x;
        const float pos2 = game->phepTinh->findChild("Pos2")->transform().localPosition().x;
        EXPECT_FLOAT_EQ(game->oTrong->transform().localPosition().x, blankFirst ? pos1 : pos2);
        EXPECT_FLOAT_EQ(game->NumX->transform().localPosition().x, blankFirst ? pos2 : pos1);
        EXPECT_EQ(run.label("NumX/Num"), blankFirst ? "3" : "2");
        EXPECT_EQ(run.label("Dau"), "+");
        EXPECT_EQ(run.label("NumY/Num"), "5");
        EXPECT_EQ(run.label("OTrong/numT/Num"), blankFirst ? "2" : "3");
        engine::GameObject* shown = game->oTrong->findChild("numT");
        EXPECT_FLOAT_EQ(shown->transform().localScale().x, 0);

        // Taps wait for the reels' start; the lever is pulled 0.5 s in.
        run.h.advance(0.45);
        // At 0.45 s the lever's 0.5 s wait is not over; 0.1 s later it is.
        EXPECT_EQ(game->cangat->getComponent<engine::SpriteRenderer>()->sprite()->name, "d9-nor");
        run.h.advance(0.1);
        EXPECT_EQ(game->cangat->getComponent<engine::SpriteRenderer>()->sprite()->name, "d9-gat");
        EXPECT_EQ(run.h.soundCount(kSpin), 1);
        // Tapped with the lock still closed. The zero count of kRight further down shows that this
        // tap had no effect.
        run.h.tap(run.slot(1));
        // Moves from 0.55 s to 1.55 s, just past the opening of taps at 1.5 s.
        run.h.advance(kUntilTaps - 0.55 + 0.05);
        // A wrong slot: only the wrong sound, then taps again after 0.5 s.
        run.h.tap(run.slot(0));
        EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
        // This tap and the one 0.3 s later both fall inside the 0.5 s lock after a wrong answer,
        // so even the right slot must stay silent.
        run.h.tap(run.slot(1));
        run.h.advance(0.3);
        run.h.tap(run.slot(1));
        EXPECT_EQ(run.h.soundCount(kRight), 0);
        EXPECT_FLOAT_EQ(shown->transform().localScale().x, 0);
        // Brings the time since the wrong tap to 0.55 s, so the lock has ended.
        run.h.advance(0.25);
        // The right slot, while its stone still spins.
        EXPECT_GT(std::abs(run.stone(1)->transform().localPosition().y), 0.0f);
        // About 2.1 s in; the second stone began at 0.75 s and spins for at least 2 s.
        run.h.tap(run.slot(1));
        const double right = run.h.now();
        EXPECT_EQ(run.h.soundCount(kRight), 1);
        // The right tap is heard through chonDung alone, without the harness's common correct
        // sound.
        EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0);
        // Just beyond the 0.5 s tweens, so both scales have reached their ends.
        run.h.advance(0.55);
        EXPECT_FLOAT_EQ(shown->transform().localScale().x, 1);
        EXPECT_FLOAT_EQ(run.slot(1)->findChild("Da")->transform().localScale().x, 0);
        for (const char* figure : {"GameZone/Machine/ani1", "GameZone/Machine/ani2"})
            EXPECT_EQ(run.h.find(figure)->getComponent<engine::SkeletonAnimation>()->currentName(), "dance");
        ASSERT_TRUE(run.h.runUntilDone());
        // 0.5 s in Correct plus 2 s in DoneGame.
        EXPECT_NEAR(run.h.doneAt() - right, 2.5, 0.05);
    }
}

TEST(D9, TwoEntriesEqualToTheAnswerMakeTwoRightSlots) {
    D9Run run(levelOf("?+3=5", "5,2,2", "2"));
    ASSERT_TRUE(run.h.start(1));
    run.h.advance(kUntilTaps + 0.05);
    std::vector<bool> right;
    for (int i = 0; i < 3; ++i)
        right.push_back(run.slot(i)->getComponent<D9Answer>()->isAnswer);
    // Read after the reels have started, because SetupAnswer sets isAnswer slot by slot.
    EXPECT_EQ(right, (std::vector<bool>{false, true, true}));
    const auto* text = run.stone(2)->findChild("Num")->getComponent<engine::ui::Text>();
    EXPECT_EQ(text->text(), "2");
    run.h.tap(run.slot(2));
    EXPECT_EQ(run.h.soundCount(kRight), 1);
    EXPECT_TRUE(run.h.runUntilDone());
}

// World seconds from SetupGame until every stone rests at 0, stepping the world at `fps`.
double settleTime(int fps) {
    D9Run run(levelOf("?+3=5", "4,2,3", "2"));
    EXPECT_TRUE(run.h.start(1));
    const double start = run.h.setupGameAt();
    // Stones also stand at 0 before they first move, so rest counts only once some stone has been
    // seen away from 0.
    bool moved = false;
    for (int frame = 0; frame < fps * 6; ++frame) {
        // Steps the world directly by one frame, so the frame length is exactly 1 / fps.
        run.h.world().World::step(1.0 / fps);
        bool resting = true;
        for (int i = 0; i < 3; ++i) {
            const float y = run.stone(i)->transform().localPosition().y;
            moved = moved || y != 0;
            resting = resting && y == 0;
        }
        // The last stone starts at 0.5 + 2 * 0.25 = 1 s, so the 1.5 s limit keeps a stone still
        // waiting its turn from passing as settled.
        if (moved && resting && run.h.now() - start > 1.5) return run.h.now() - start;
    }
    // Not settled within 6 s; the negative value fails the callers' checks.
    return -1;
}

TEST(D9, TheReelsSettleAtRestInTheSameTimeAtAnyFrameRate) {
    const double at60 = settleTime(60);
    ASSERT_GT(at60, 2.5) << "the last stone spins 2 s from 1 s in";
    EXPECT_LT(at60, 5.0);
    for (int fps : {30, 144}) {
        SCOPED_TRACE(fps);
        // Rest is seen only at the end of a frame, so times may differ by up to one frame at 30
        // fps, plus a small margin.
        EXPECT_NEAR(settleTime(fps), at60, 1.0 / 30 + 1e-3);
    }
}

TEST(D9, LevelsWithoutAWayToFinishEndAtSetupGame) {
    struct Case {
        const char* why;
        engine::Json levels;
    };
    // Each record breaks one rule of SetupGameData: the answer 2 is not listed, two answers face
    // three slots, or neither operand is "?".
    const std::vector<Case> cases{{"the answer in no slot", levelOf("?+3=5", "1,3,4", "2")},
                                  {"fewer answers than slots", levelOf("?+3=5", "2,3", "2")},
                                  {"an equation without a blank", levelOf("2+3=5", "2,3,5", "2")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        D9Run run(c.levels);
        ASSERT_TRUE(run.h.start(1));
        EXPECT_TRUE(run.h.isDone());
        // The end comes at SetupGame itself, without the 2 s of DoneGame.
        EXPECT_NEAR(run.h.doneTime(), 0, 0.05);
        // No spin sound means SetupAnswer never ran.
        EXPECT_EQ(run.h.soundCount(kSpin), 0);
    }
}

} // namespace
} // namespace kibo
