/*
 * Plays whole levels through the game harness, with time advanced in frames, and checks what the
 * child would see and hear. The cases cover the layout and flip wave, the odd card's turn, the
 * answers to taps, a right tap during the intro, and levels without a usable picture. Most of them
 * read the controller's board through B54Run, whose helpers look cards up by their isDifferent
 * mark.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b54/B54Block.h"
#include "games/observation/b54/B54GameController.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
// The template's card is 1.3 units square.
constexpr float kCard = 1.3f;

// Levels count from 1: level 1 has a picture in the library, level 2 names one the library lacks,
// and level 3 has an empty key.
engine::Json levels() {
    return {{"data", {{{"nameKey", "car"}}, {{"nameKey", "ghost"}}, {{"nameKey", ""}}}}};
}

// The seed fixes the random draws, so a run can be repeated; size sets both the rows and the
// columns.
GameHarnessOptions optionsFor(int size, uint64_t seed = 12345, double intro = 0) {
    GameHarnessOptions o;
    o.games = registerGames({GAME_TYPE::B54});
    o.seed = seed;
    o.introLength = intro;
    o.templateParams = {{"cardBack", "back"},
                        {"cardFace", "face"},
                        {"outline", "dot"},
                        {"flip", "flip"},
                        {"matrixSize", size}};
    return o;
}

// One game with its harness. Only "car" is added to the library, which is what makes level 2 fail
// to load.
struct B54Run {
    explicit B54Run(int size = 3, uint64_t seed = 12345, double intro = 0)
        : h(GAME_TYPE::B54, levels(), optionsFor(size, seed, intro)) {
        h.addLibraryItems({"car"});
    }
    B54GameController* game() const { return h.controller<B54GameController>(); }
    B54Block* block(size_t i) const { return game()->listBlocks[i]->getComponent<B54Block>(); }
    // Null until the reveal has marked a card, so tests also use it to tell whether the reveal has
    // happened.
    B54Block* odd() const {
        for (size_t i = 0; i < game()->listBlocks.size(); ++i)
            if (block(i)->isDifferent) return block(i);
        return nullptr;
    }
    B54Block* plain() const {
        for (size_t i = 0; i < game()->listBlocks.size(); ++i)
            if (!block(i)->isDifferent) return block(i);
        return nullptr;
    }
    // True for an empty board as well, so it says something only once the cards exist.
    bool allRevealed() const {
        for (size_t i = 0; i < game()->listBlocks.size(); ++i)
            if (!block(i)->isRevealed()) return false;
        return true;
    }
    GameHarness h;
};

TEST(B54, TheBoardIsLaidOutRowByRowByTheCardSizeAndFlipsInAWave) {
    B54Run run(3);
    ASSERT_TRUE(run.h.create(1));
    B54GameController* game = run.game();
    ASSERT_EQ(game->listBlocks.size(), 9u);
    const engine::Vec3 first = game->firstBlockPos->transform().position();
    for (size_t i = 0; i < 9; ++i) {
        const engine::Vec3 at = game->listBlocks[i]->transform().position();
        // The list runs row by row: i % 3 is the column and i / 3 the row, so card 5 sits two
        // cards right and one down.
        EXPECT_NEAR(at.x, first.x + kCard * static_cast<float>(i % 3), 1e-4) << i;
        EXPECT_NEAR(at.y, first.y - kCard * static_cast<float>(i / 3), 1e-4) << i;
        EXPECT_FALSE(game->listBlocks[i]->findChild("bg/Pic")->activeSelf()) << "face down";
    }
    // The picture arrives; the next frame starts the wave: card (r, c) shows its picture 0.2 r + 0.1 c
    // seconds later, plus its half flip.
    ASSERT_TRUE(run.h.runUntil([&] { return game->img != nullptr; }, 2));
    // The picture only sets a mark; it takes an update to start the flips and the sound.
    run.h.frames(1);
    EXPECT_EQ(run.h.soundCount("flip"), 1);
    const double t0 = run.h.now();
    // -1 means not shown yet, so only the first frame with an active picture is recorded.
    std::vector<double> shown(9, -1);
    // The last card shows its picture after 0.4 + 0.2 + 0.2 = 0.8 seconds, well inside this
    // window.
    while (run.h.now() - t0 < 1.5) {
        run.h.frames(1);
        for (size_t i = 0; i < 9; ++i)
            if (shown[i] < 0 && game->listBlocks[i]->findChild("bg/Pic")->activeSelf())
                shown[i] = run.h.now() - t0;
    }
    for (size_t i = 0; i < 9; ++i) {
        const double delay = 0.2 * static_cast<double>(i / 3) + 0.1 * static_cast<double>(i % 3);
        // Two frames of slack, since times are only seen at frame boundaries.
        EXPECT_NEAR(shown[i], delay + 0.2, 2 * kFrame) << i;
        const engine::GameObject* pic = game->listBlocks[i]->findChild("bg/Pic");
        EXPECT_EQ(pic->getComponent<engine::SpriteRenderer>()->sprite(), game->img);
        EXPECT_FLOAT_EQ(pic->transform().localScale().x, 0.3f);
        EXPECT_EQ(game->listBlocks[i]->findChild("bg")->getComponent<engine::SpriteRenderer>()->sprite(),
                  game->defaultImg);
    }
    // One sound serves the whole wave, not one per card.
    EXPECT_EQ(run.h.soundCount("flip"), 1);
}

TEST(B54, TheOddCardIsAlwaysTurnedAQuarterEitherWayOrAHalfTurn) {
    std::set<int> turns;
    // Enough seeds for all three turns to come up, which the last check of this test relies on.
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        B54Run run(3, seed);
        ASSERT_TRUE(run.h.start(1));
        run.h.frames(2);
        int odd = 0;
        for (size_t i = 0; i < run.game()->listBlocks.size(); ++i) {
            const engine::GameObject* pic = run.game()->listBlocks[i]->findChild("bg/Pic");
            const float z = pic->transform().localEulerAngles().z;
            // Rounding comes first, so that a float such as 89.99 still counts as 90.
            const int degrees = static_cast<int>(std::lround(z)) % 360;
            if (!run.block(i)->isDifferent) {
                EXPECT_EQ(degrees, 0) << i;
                continue;
            }
            ++odd;
            EXPECT_TRUE(degrees == 90 || degrees == 180 || degrees == 270 || degrees == -90 ||
                        degrees == -180)
                << degrees;
            // Folds negative angles into 0 to 359, so -90 and 270 count as the same turn.
            turns.insert((degrees + 360) % 360);
        }
        EXPECT_EQ(odd, 1);
    }
    EXPECT_EQ(turns, (std::set<int>{90, 180, 270}));
}

TEST(B54, CardsAnswerOnceFaceUpWrongEveryTimeAndTheOddCardEndsTheLevelTwoSecondsLaterOnce) {
    B54Run run(3);
    ASSERT_TRUE(run.h.start(1));
    // Stops as soon as the odd card is marked, while the cards are still face down.
    ASSERT_TRUE(run.h.runUntil([&] { return run.odd() != nullptr; }, 2));
    // Face down, no card answers.
    for (size_t i = 0; i < run.game()->listBlocks.size(); ++i)
        run.h.tap(run.game()->listBlocks[i].get());
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound) + run.h.soundCount(GameHarness::kCorrectSound),
              0);
    ASSERT_TRUE(run.h.runUntil([&] { return run.allRevealed(); }, 3));
    run.h.advance(0.3);
    // A wrong card is not used up by a tap: three taps give three sounds.
    for (int i = 0; i < 3; ++i)
        run.h.tap(run.plain()->gameObject());
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 3);

    B54Block* odd = run.odd();
    run.h.tap(odd->gameObject());
    const double tapped = run.h.now();
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
    EXPECT_TRUE(odd->chooseCorrect);
    EXPECT_TRUE(odd->outLine->activeSelf());
    // After the right tap neither the odd card nor a plain one answers, so both counts must stay
    // as they were.
    run.h.tap(odd->gameObject());
    run.h.tap(run.plain()->gameObject());
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 3);
    // The outline runs round the card's edge at 6 units per second (a frame lost at each corner).
    const engine::Vec3 centre = odd->transform().position();
    engine::Vec3 last = odd->outLine->transform().position();
    float path = 0;
    for (int i = 0; i < 30; ++i) {
        run.h.frames(1);
        const engine::Vec3 at = odd->outLine->transform().position();
        // The outline moves along one axis at a time, so the sum of both differences is the
        // distance travelled.
        path += std::fabs(at.x - last.x) + std::fabs(at.y - last.y);
        last = at;
        const float dx = std::fabs(at.x - centre.x), dy = std::fabs(at.y - centre.y);
        // A point is on the outline's square when at least one of its distances from the centre is
        // 0.6.
        EXPECT_TRUE(std::fabs(dx - 0.6f) < 1e-3f || std::fabs(dy - 0.6f) < 1e-3f) << dx << " " << dy;
    }
    // 30 frames are half a second, so 6 units per second give 3 units. A frame is worth 0.1 units,
    // and the slack covers those lost at corners.
    EXPECT_NEAR(path, 3.0f, 0.3f);
    ASSERT_TRUE(run.h.runUntilDone(3));
    EXPECT_NEAR(run.h.doneAt() - tapped, 2.0, 2 * kFrame);
    // Runs on past the end, because the end check is called every frame and must not report a
    // second time.
    run.h.advance(2);
    EXPECT_EQ(run.h.count(ContractCall::Kind::DoneGame), 1);
}

TEST(B54, ARightTapDuringTheIntroEndsTheLevelOnceRightAfterSetupGame) {
    B54Run run(6, 12345, /*intro=*/8);
    ASSERT_TRUE(run.h.create(1));
    // The last of 36 cards shows its picture after 1.0 + 0.5 + 0.2 = 1.7 seconds, far inside the 8
    // second intro.
    ASSERT_TRUE(run.h.runUntil([&] { return run.allRevealed(); }, 4));
    run.h.tap(run.odd()->gameObject());
    // Longer than the two seconds between a right tap and the end, so the end falls due while the
    // intro still runs.
    run.h.advance(2.5);
    EXPECT_FALSE(run.h.isSetUp());
    ASSERT_TRUE(run.h.runUntilDone(10));
    // The end that fell due earlier is reported at the very moment of SetupGame, not before it and
    // not after a further delay.
    EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
    EXPECT_EQ(run.h.contractViolations(), std::vector<std::string>{});
}

TEST(B54, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        int level;
        double intro;
        // Null when the case expects no particular log line.
        const char* log;
    };
    // No intro: the ready report runs SetupGame at once, which must already see the level unplayable.
    for (const Case& c : {Case{"a key the library lacks, no intro", 2, 0, "Can't Dowload Asset!"},
                          Case{"a key the library lacks, with an intro", 2, 2, "Can't Dowload Asset!"},
                          Case{"a record without a key", 3, 0, nullptr}}) {
        SCOPED_TRACE(c.what);
        B54Run run(3, 12345, c.intro);
        ASSERT_TRUE(run.h.start(c.level));
        ASSERT_TRUE(run.h.runUntilDone(1));
        EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
        // Even a level that cannot be played must report its data as done, exactly once.
        EXPECT_EQ(run.h.count(ContractCall::Kind::DownloadDataDone), 1);
        // The board is built in SetupVid, before the key is looked at.
        EXPECT_EQ(run.game()->listBlocks.size(), 9u) << "the face-down board stays";
        EXPECT_EQ(run.odd(), nullptr);
        if (c.log) {
            EXPECT_TRUE(run.h.logged(c.log));
        }
    }
}

} // namespace
} // namespace kibo
