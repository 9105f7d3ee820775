/*
 * Plays A14 through the game harness and checks its timing, layout, taps and refusals. Each test
 * makes its own A14Run, which registers the game, fills a small library and supplies template
 * parameters, then starts a level by number. The tests advance simulated time and read the
 * controller's public fields, sound counts and object positions. Times are compared with a
 * tolerance of a few frames, because a wait can only end on a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/memory/a14/A14Answer.h"
#include "games/memory/a14/A14GameController.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::FakeLibraryItem;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
constexpr const char* kFlyIn = "a14-fly-in";
constexpr const char* kSlideOut = "a14-slide-out";
// Four lid frames: three changes.
constexpr int kLidChanges = 3;
// 3.65 + 0.07 * 3 = 3.86 seconds from the start to the frames coming on. The lid changes end at
// 2.65 + 0.21 = 2.86, which leaves one second for the rest of the chest scene.
constexpr double kFramesOnAfter = 3.65 + 0.07 * kLidChanges;
// The template's row ends and frame row ends (see A14Template.cpp).
constexpr float kRowStartX = -4.2f;
// These are copies of the template's numbers, so moving a row there means changing them here as
// well.
constexpr float kRowEndX = 4.2f;
constexpr float kFrameRowRight = 1.9f;
constexpr float kFrameRowLeft = -1.9f;

engine::Json rec(std::vector<std::string> right, std::vector<std::string> wrong) {
    return {{"answerNameKeys", right}, {"wrongAnswerNameKeys", wrong}};
}

// Levels count from 1 in this order, and the tests pick them by number: three keys, two keys, a
// key the library lacks, one key per list, and lists of unequal length. Add new records at the end
// so that the numbers stay valid.
engine::Json levels() {
    return {{"data",
             {rec({"apple", "cat", "dog"}, {"apple", "fish", "dog"}), rec({"apple", "cat"}, {"dog", "cat"}),
              rec({"apple", "unicorn"}, {"dog", "cat"}), rec({"apple"}, {"dog"}),
              rec({"apple", "cat"}, {"dog", "cat", "fish"})}}};
}

// The library is filled in the constructor, so the items are there before a test calls start.
// "unicorn" is left out on purpose, for level 3.
struct A14Run {
    explicit A14Run(uint64_t seed = 12345) : h(GAME_TYPE::A14, levels(), options(seed)) {
        for (const char* key : {"apple", "cat", "dog", "fish"}) {
            FakeLibraryItem item;
            item.key = key;
            item.imageName = key;
            h.addLibraryItem(item);
        }
    }
    // Static, because it runs in the initializer of h, before the harness exists. The seed makes a
    // run's random choices repeatable.
    static GameHarnessOptions options(uint64_t seed) {
        GameHarnessOptions o;
        o.seed = seed;
        o.games = registerGames({GAME_TYPE::A14});
        o.templateParams = {
            {"background", "a14-bg"}, {"chest", "a14-chest"}, {"lids", {"lid-1", "lid-2", "lid-3", "lid-4"}},
            {"frame", "a14-frame"},   {"flyIn", kFlyIn},      {"slideOut", kSlideOut}};
        return o;
    }
    A14GameController* game() const { return h.controller<A14GameController>(); }
    // The index follows the template's order, not the place on screen: 0 is Khung1 even when the
    // two frames have swapped places.
    engine::GameObject* frame(int i) const { return game()->khungAnswers[static_cast<size_t>(i)].get(); }
    // The row of pictures under the chest, in creation order.
    std::vector<engine::GameObject*> chestRow() const {
        std::vector<engine::GameObject*> row;
        engine::GameObject* chest = game()->homruong.get();
        // Any child whose name does not begin with "Lid" counts as a picture, so another kind of
        // child under the chest would upset the row checks.
        for (int i = 0; i < chest->childCount(); ++i)
            if (chest->child(i)->name().rfind("Lid", 0) != 0) row.push_back(chest->child(i));
        return row;
    }
    engine::Color frameColour(int i) const {
        return frame(i)->getComponent<engine::SpriteRenderer>()->color();
    }
    // Start `level` and run to the end of the slide-out.
    void playToFrames(int level) {
        // ASSERT_TRUE can only be used in a function that returns void, which is why this helper
        // returns nothing.
        ASSERT_TRUE(h.start(level));
        // 3.86 + 2.5 = 6.36 seconds; the last 2.5 are the same 150 frames that the slide-out test
        // watches.
        h.advance(kFramesOnAfter + 2.5);
    }
    GameHarness h;
};

std::string spriteName(const engine::GameObject* obj) {
    return obj->getComponent<engine::SpriteRenderer>()->sprite()->name;
}

// Follows level 1 from the first row to the frames coming on, with every time measured from t0.
TEST(A14, TheChestSceneRunsOnItsTimeline) {
    A14Run run;
    ASSERT_TRUE(run.h.start(1));
    const double t0 = run.h.now();
    const auto row = run.chestRow();
    ASSERT_EQ(row.size(), 3u);
    const std::vector<std::string> keys{"apple", "cat", "dog"};
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(spriteName(row[i]), keys[i]) << "the first row in key order";
        // The three pictures stand at -4.2, 0 and 4.2.
        EXPECT_NEAR(row[i]->transform().position().x, kRowStartX + 4.2f * static_cast<float>(i), 1e-4);
        EXPECT_FLOAT_EQ(row[i]->transform().localScale().x, 0.8f);
    }
    // The last lid is the open one, so the chest stands open while the row is shown.
    EXPECT_TRUE(run.game()->napHom.back()->activeSelf());
    EXPECT_FALSE(run.game()->napHom.front()->activeSelf());
    // Stops just short of the two second mark, to show that the sound does not come early.
    run.h.advance(1.9);
    EXPECT_EQ(run.h.soundCount(kFlyIn), 0);
    ASSERT_TRUE(run.h.runUntil([&] { return run.h.soundCount(kFlyIn) > 0; }, 1));
    EXPECT_NEAR(run.h.now() - t0, 2.0, 2 * kFrame);
    // The lid closes frame by frame after the pictures are in.
    for (int change = 0; change < kLidChanges; ++change) {
        // Walks from the open end to the closed one: with four lids, the changes show index 2,
        // then 1, then 0.
        const size_t shown = run.game()->napHom.size() - 2 - static_cast<size_t>(change);
        ASSERT_TRUE(run.h.runUntil([&] { return run.game()->napHom[shown]->activeSelf(); }, 1));
        // The changes are due at 2.72, 2.79 and 2.86. Each wait can overrun by part of a frame and
        // the overruns add up, so the tolerance grows from 3 frames to 5.
        EXPECT_NEAR(run.h.now() - t0, 2.65 + 0.07 * (change + 1), (change + 3) * kFrame)
            << "each wait ends on a frame";
        EXPECT_FALSE(run.game()->napHom[shown + 1]->activeSelf());
        for (engine::GameObject* p : row)
            EXPECT_FALSE(p->activeSelf());
    }
    EXPECT_FALSE(run.frame(0)->activeSelf());
    ASSERT_TRUE(run.h.runUntil([&] { return run.frame(0)->activeSelf(); }, 2));
    EXPECT_NEAR(run.h.now() - t0, kFramesOnAfter, 6 * kFrame);
    EXPECT_TRUE(run.frame(1)->activeSelf());
    // By the time the frames are on, the chest has finished its slide.
    EXPECT_NEAR(run.game()->homruong->transform().position().x, run.game()->homPos->transform().position().x,
                1e-3);
}

TEST(A14, PicturesSlideOutOneAfterAnotherInBothFramesAtOnce) {
    A14Run run;
    ASSERT_TRUE(run.h.start(1));
    ASSERT_TRUE(run.h.runUntil([&] { return run.frame(0)->activeSelf(); }, 5));
    EXPECT_EQ(run.h.soundCount(kSlideOut), 1) << "as the frames come on";
    // References into the controller, so the later checks see the rows as they are at that moment.
    auto& right = run.game()->rightRow;
    auto& wrong = run.game()->wrongRow;
    ASSERT_EQ(right.size(), 3u);
    ASSERT_EQ(wrong.size(), 3u);
    std::vector<engine::Vec3> lastRight, lastWrong;
    const auto positions = [](const std::vector<A14GameController::AnswerA14>& row) {
        std::vector<engine::Vec3> out;
        for (const auto& p : row)
            out.push_back(p.obj->transform().position());
        return out;
    };
    lastRight = positions(right);
    lastWrong = positions(wrong);
    bool bothAtOnce = false;
    // 150 frames are 2.5 seconds, enough for both rows to arrive.
    for (int f = 0; f < 150; ++f) {
        run.h.frames(1);
        const auto nowRight = positions(right), nowWrong = positions(wrong);
        int movingRight = 0, movingWrong = 0;
        for (size_t i = 0; i < 3; ++i) {
            // A picture counts as moving when its position differs from the frame before; the
            // comparison adds 0 or 1.
            movingRight += nowRight[i] != lastRight[i];
            movingWrong += nowWrong[i] != lastWrong[i];
        }
        EXPECT_LE(movingRight, 1) << "one picture of a frame at a time";
        EXPECT_LE(movingWrong, 1);
        // Remembers whether the two frames ever moved a picture in the same step. Without this, a
        // game that served one frame after the other would pass too.
        bothAtOnce = bothAtOnce || (movingRight == 1 && movingWrong == 1);
        lastRight = nowRight;
        lastWrong = nowWrong;
    }
    EXPECT_TRUE(bothAtOnce);
    for (const auto* row : {&right, &wrong})
        for (const auto& p : *row) {
            const engine::Vec3 at = p.obj->transform().position();
            // A picture may come to rest up to 0.1 short of its target; the extra 1e-4 absorbs
            // float rounding. Depth is not compared.
            EXPECT_LE(std::hypot(at.x - p.pos.x, at.y - p.pos.y), 0.1f + 1e-4f);
            EXPECT_NEAR(p.obj->getComponent<engine::SpriteRenderer>()->color().a, 1.0f, 0.05f);
        }
    EXPECT_EQ(run.h.soundCount(kSlideOut), 2)
        << "once at the start, once when the first right picture arrives";
}

// Three keys use the full width between the row ends, while two keys are drawn in from the ends
// and shown smaller.
TEST(A14, RowsForTwoAndThreeKeys) {
    struct Case {
        int level;
        std::vector<float> chestX;
        std::vector<float> offsets;
        float scale;
    };
    // x0 is -4.2 + 2 = -2.2 and the spacing is 8.4 - 3 = 5.4, so the two pictures stand at -2.2
    // and 3.2.
    const float x0 = kRowStartX + 2, spacing2 = (kRowEndX - kRowStartX) - 3;
    // 3.8 - 0.5 = 3.3, so two pictures lie 0.3 and 3.6 to the left of Moving1.
    const float frameSpacing2 = (kFrameRowRight - kFrameRowLeft) - 0.5f;
    const Case cases[] = {
        {1, {kRowStartX, 0, kRowEndX}, {0, kFrameRowRight, 2 * kFrameRowRight}, 1.0f},
        {2, {x0, x0 + spacing2}, {0.3f, 0.3f + frameSpacing2}, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        A14Run run;
        ASSERT_TRUE(run.h.start(c.level));
        const auto row = run.chestRow();
        ASSERT_EQ(row.size(), c.chestX.size());
        for (size_t i = 0; i < row.size(); ++i)
            EXPECT_NEAR(row[i]->transform().position().x, c.chestX[i], 1e-4);
        if (c.level == 2) {
            // The same place reckoned from the other end, 4.2 - 1 = 3.2, which checks the spacing
            // formula itself.
            EXPECT_NEAR(row[1]->transform().position().x, kRowEndX - 1, 1e-4);
        }
        ASSERT_TRUE(run.h.runUntil([&] { return run.frame(0)->activeSelf(); }, 5));
        run.h.frames(1);
        for (const auto* list : {&run.game()->rightRow, &run.game()->wrongRow}) {
            ASSERT_EQ(list->size(), c.offsets.size());
            const engine::GameObject* frame = (*list)[0].obj->parent();
            // Read in world space from the picture's own frame, because the frames may have
            // swapped places.
            const float right = frame->findChild("Moving1")->transform().position().x;
            for (size_t i = 0; i < list->size(); ++i) {
                // Compares the stored target, not the object's position, as the pictures are still
                // sliding at this moment.
                EXPECT_NEAR((*list)[i].pos.x, right - c.offsets[i], 1e-4);
                EXPECT_FLOAT_EQ((*list)[i].obj->transform().localScale().x, c.scale);
            }
        }
    }
}

TEST(A14, AWrongFrameBlinksRedTwiceThenTheRightFrameTurnsGreenAndEndsTheLevel) {
    int swapped = 0, kept = 0;
    // Eight seeds, so that both placements of the frames turn up; the counts at the end prove that
    // they did.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        A14Run run(seed);
        run.playToFrames(1);
        // The template puts Khung1 at x -3.25, so a positive x means the frames were swapped.
        const bool isSwapped = run.frame(0)->transform().localPosition().x > 0;
        (isSwapped ? swapped : kept) += 1;
        EXPECT_TRUE(run.frame(0)->getComponent<A14Answer>()->isAnswer)
            << "Khung1 is right wherever it stands";
        EXPECT_FALSE(run.frame(1)->getComponent<A14Answer>()->isAnswer);
        run.h.tap(run.frame(1));
        EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
        EXPECT_FALSE(run.game()->answerIsAble.isOpen());
        // The frame's green channel falls to red and rises back twice (red itself lasts within a frame).
        int reds = 0;
        bool falling = true;
        float lastG = 1;
        // Ends when the lock opens again, or after two seconds if it never does.
        for (int f = 0; f < 120 && !run.game()->answerIsAble.isOpen(); ++f) {
            if (f == 10) run.h.tap(run.frame(0)); // during the blink: ignored
            run.h.frames(1);
            const float g = run.frameColour(1).g;
            // Green rising after a fall marks the bottom of a blink. For 1, 0.5, 0.05, 0.05, 0.4
            // the count goes up once, at 0.4, with lastG at 0.05.
            if (falling && g > lastG) {
                EXPECT_LT(lastG, 0.1f);
                ++reds;
            }
            // Equal values keep a fall going, so a pause at the bottom neither ends the fall nor
            // counts twice.
            falling = g < lastG || (falling && g == lastG);
            lastG = g;
        }
        EXPECT_EQ(reds, 2);
        EXPECT_NEAR(run.frameColour(1).g, 1.0f, 1e-4f) << "white again";
        // Proves that the tap on the right frame during the blink was dropped and not kept for
        // later.
        EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0);
        EXPECT_TRUE(run.game()->answerIsAble.isOpen()) << "both frames take taps again";
        run.h.tap(run.frame(0));
        const double tapped = run.h.now();
        EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
        // Turning green takes the red channel to zero, so red is the one to watch here.
        ASSERT_TRUE(run.h.runUntil([&] { return run.frameColour(0).r < 1e-4f; }, 1));
        EXPECT_NEAR(run.h.now() - tapped, 0.2, 3 * kFrame);
        run.h.tap(run.frame(1));
        EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1) << "no tap after the right one";
        ASSERT_TRUE(run.h.runUntilDone(3));
        // The end comes two seconds after the 0.2 second turn to green.
        EXPECT_NEAR(run.h.doneAt() - tapped, 2.2, 3 * kFrame);
    }
    EXPECT_GT(swapped, 0);
    EXPECT_GT(kept, 0);
}

// Each case must end at once, yet still report its download as done, so that the caller is not
// left waiting.
TEST(A14, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        int level;
        const char* log;
    };
    const Case cases[] = {
        {"beyond the set", 9, "Out Level"},
        {"a key the library lacks", 3, "1"},
        {"one key per list", 4, "two lists of the same length"},
        {"lists of different lengths", 5, "two lists of the same length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        A14Run run;
        ASSERT_TRUE(run.h.start(c.level));
        ASSERT_TRUE(run.h.runUntilDone(1));
        // Exact equality: no simulated time may pass between SetupGame and the end.
        EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
        EXPECT_EQ(run.h.count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_TRUE(run.h.logged(c.log));
        EXPECT_TRUE(run.chestRow().empty()) << "no chest scene";
        EXPECT_EQ(run.h.soundCount(kFlyIn), 0);
    }
}

} // namespace
} // namespace kibo
