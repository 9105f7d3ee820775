/*
 * Plays the whole path maze in the game harness with a simulated finger and checks what a player
 * would see and hear. Each test builds a run from level types and a seed, starts it, and reads the
 * expected tiles and positions from the game's own plan. Finger moves go frame by frame through
 * the run, which also records when footprints come and go. Sounds and their times serve as
 * evidence for eating, winning, leaving the path and the animal's appearance. Timed checks mostly
 * allow one and a half frames of slack.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/logic/c23/C23Character.h"
#include "games/logic/c23/C23FootPrint.h"
#include "games/logic/c23/C23GameControler.h"
#include "games/logic/c23/C23Path.h"

namespace kibo {
namespace {

using engine::Vec3;
using testing::GameHarness;
using testing::GameHarnessOptions;

// Length of one frame at 60 frames a second, the unit of the timing tolerances.
constexpr double kFrame = 1.0 / 60;
// The clip names are given to the template and later used to look up played sounds, so both uses
// have to share these constants.
constexpr const char* kAppear = "c23-appear";
constexpr const char* kStep = "c23-step";
// The tiles come a frame after SetupGame, the animal 0.1 s later and it takes 2 s to appear.
constexpr double kUntilPlay = 2.2;
// The finger's longest move per frame while walking.
constexpr float kStride = 0.15f;

// Builds the level set with one entry per type, in the order given; {"easy"} becomes a "data" list
// holding one object whose "hardType" is "easy".
engine::Json levelsOf(std::initializer_list<const char*> hardTypes) {
    engine::Json set = engine::Json::object();
    set["data"] = engine::Json::array();
    for (const char* t : hardTypes)
        set["data"].push_back({{"hardType", t}});
    return set;
}

// Only one theme is supplied, so the seed can change the board but not the pictures or the
// appearance sound.
GameHarnessOptions optionsFor(uint64_t seed, double introLength) {
    GameHarnessOptions o;
    o.seed = seed;
    o.introLength = introLength;
    o.games = registerGames({GAME_TYPE::C23});
    engine::Json theme = {{"name", "Bird"},        {"goalName", "Goal Bird"}, {"character", "c23-bird"},
                          {"charWin", "c23-win"},  {"food", "c23-food"},      {"goal", "c23-nest"},
                          {"bg", "c23-bg"},        {"foot", "c23-foot"},      {"imgWayPath", "c23-path"},
                          {"oStart", "c23-start"}, {"amXuatHien", kAppear}};
    o.templateParams = {
        {"themes", engine::Json::array({theme})}, {"goalPad", "c23-pad"}, {"footstep", kStep}};
    return o;
}

// Leaves out depth, because the compared objects stand at different z: the animal at -1.4 and the
// goal at -0.5, for instance.
float planeDistance(Vec3 a, Vec3 b) {
    return engine::Vec2{a.x - b.x, a.y - b.y}.length();
}

// One game under test plus the state of the finger. The walking helpers begin where `finger` last
// was, so a test presses the animal first and then walks.
struct C23Run {
    explicit C23Run(std::initializer_list<const char*> hardTypes, uint64_t seed = 12345,
                    double introLength = 0)
        : set(levelsOf(hardTypes)), h(GAME_TYPE::C23, set, optionsFor(seed, introLength)) {}
    C23GameControler* game() const { return h.controller<C23GameControler>(); }
    engine::GameObject* animal() const { return game()->character.get(); }
    C23Character* character() const { return animal()->getComponent<C23Character>(); }
    Vec3 dich() const { return game()->goal->findChild("dich")->transform().position(); }
    // Start the level and wait until the animal has appeared.
    void play(int level = 1) {
        ASSERT_TRUE(h.start(level));
        h.advance(kUntilPlay);
        ASSERT_TRUE(game()->everythingloaded);
    }
    // Move the held finger in a straight line to `to`, a frame per stride.
    void walkTo(Vec3 to) {
        const Vec3 from = finger;
        // At least one stride, so a walk to the present spot still sends a move. A distance of 0.5
        // gives 3.33, rounded up to 4 strides of 0.125 each.
        const int strides = std::max(1, static_cast<int>(std::ceil(planeDistance(from, to) / kStride)));
        for (int i = 1; i <= strides; ++i) {
            // Measured from the fixed starting point each time, so rounding errors do not add up
            // along the walk.
            finger = from + (to - from) * (static_cast<float>(i) / static_cast<float>(strides));
            h.moveTo(finger);
            afterFrame();
        }
    }
    void pressAnimal() {
        // Taken from the animal and not from the last finger position, since the two differ once
        // the animal has been sent back.
        finger = animal()->transform().position();
        h.press(finger);
    }
    // Every footprint seen, when it was first seen and when it was gone (NaN while there).
    struct Print {
        engine::Ref<engine::GameObject> obj;
        double seen, gone;
    };
    std::vector<Print> prints;
    // Has to run after each frame that may add or remove a footprint, as the recorded times are
    // only as fine as the calls. Departures are noted first, then newcomers are added.
    void afterFrame() {
        // The NaN test keeps the first time a print was missing; without it every later frame
        // would overwrite that time.
        for (Print& p : prints)
            if (!p.obj && std::isnan(p.gone)) p.gone = h.now();
        for (C23FootPrint* f : h.root()->getComponentsInChildren<C23FootPrint>()) {
            const bool known = std::any_of(prints.begin(), prints.end(),
                                           [&](const Print& p) { return p.obj.get() == f->gameObject(); });
            if (!known) prints.push_back({f->gameObject(), h.now(), std::nan("")});
        }
    }
    // Declared before the harness because members are initialised in this order and the harness is
    // built from it.
    engine::Json set;
    GameHarness h;
    Vec3 finger;
};

TEST(C23, TheTilesAreLaidInOneFrameAfterSetupGameAndTheAnimalAppearsOnTheStart) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        C23Run run({"easy"}, seed);
        ASSERT_TRUE(run.h.start());
        C23GameControler* game = run.game();
        ASSERT_TRUE(game->plan.found);
        // Separates planning from laying: the path is known as soon as the game starts, while the
        // tiles need one more frame.
        EXPECT_TRUE(game->wayPaths.empty());
        run.h.frames(1);
        const double laid = run.h.now();
        const std::vector<C23Tile> tiles = game->plan.layingOrder();
        ASSERT_EQ(game->wayPaths.size(), tiles.size());
        const char* names[] = {"up", "down", "left", "right"};
        for (size_t i = 0; i < tiles.size(); ++i) {
            engine::GameObject* tile = game->wayPaths[i].get();
            ASSERT_NE(tile, nullptr);
            // Tests only the beginning of the name, so a laid copy may carry a suffix. The kind
            // serves as index, which ties `names` to the order of the enum.
            EXPECT_EQ(tile->name().rfind(names[static_cast<int>(tiles[i].kind)], 0), 0u) << tile->name();
            EXPECT_LT(planeDistance(tile->transform().position(), game->cellPlace(tiles[i].cell)), 1e-4f);
            EXPECT_TRUE(tile->findChild("img")->getComponent<engine::SpriteRenderer>()->hasSprite());
            // The template's "eat" has no picture, so one being present shows that food was placed
            // on this tile.
            EXPECT_EQ(tile->findChild("eat")->getComponent<engine::SpriteRenderer>()->hasSprite(),
                      tiles[i].food);
        }
        // The start's tile lies under the start marker; the goal cell has none, the goal object stands on (0,
        // 0).
        EXPECT_LT(
            planeDistance(game->cellPlace(C23PathPlan::kStartCell), game->start->transform().position()),
            1e-4f);
        // The goal object stands on the corner cell, not on the goal cell below it; its child
        // "dich" hangs one pitch, 1.2, lower and marks the cell to reach.
        EXPECT_LT(planeDistance(game->cellPlace(C23PathPlan::kCorner), game->goal->transform().position()),
                  1e-4f);
        // Neighbouring cells are 1.2 apart, so 0.5 accepts the tile beside the goal and rejects
        // one laid on it.
        for (const auto& tile : game->wayPaths)
            EXPECT_GT(planeDistance(tile->transform().position(), game->cellPlace(C23PathPlan::kGoalCell)),
                      0.5f);

        EXPECT_EQ(run.animal()->findChild("img")->transform().localScale().x, 0)
            << "out of view until it appears";
        // One frame of the wait was already spent on laying the tiles.
        run.h.advance(kUntilPlay - kFrame);
        const auto appear = run.h.soundTimes(kAppear);
        ASSERT_EQ(appear.size(), 1u);
        EXPECT_NEAR(appear[0] - laid, 0.1, 1.5 * kFrame);
        EXPECT_TRUE(game->everythingloaded);
        EXPECT_NEAR(run.animal()->findChild("img")->transform().localScale().x, 0.6f, 1e-4);
        EXPECT_LT(planeDistance(run.animal()->transform().position(), game->start->transform().position()),
                  1e-4f);
        EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0) << "nothing sounds wrong before play";
    }
}

// Walks the complete path with a detour onto every side tile, so each path cell with a side tile
// is entered twice. This shows that food is eaten once only and that side tiles count as path,
// before the final step onto the goal wins.
TEST(C23, ADragAlongThePathEatsEachFoodOnceLeavesFootprintsForASecondAndWinsOnce) {
    for (const char* hardType : {"easy", "hard"}) {
        SCOPED_TRACE(hardType);
        C23Run run({hardType});
        run.play();
        C23GameControler* game = run.game();
        const std::vector<C23Tile> tiles = game->plan.layingOrder();
        int foods = 0;
        for (const C23Tile& t : tiles)
            foods += t.food;
        // Walk from the start to the cell beside the goal, onto each side tile and back on the way.
        run.pressAnimal();
        // The laying order begins at the goal, so it is read backwards to start from the start.
        // Testing before the decrement lets the unsigned index end at 0 without wrapping.
        for (size_t i = tiles.size(); i-- > 0;) {
            if (tiles[i].side) continue;
            const Vec3 cell = game->cellPlace(tiles[i].cell);
            run.walkTo(cell);
            // In laying order a side tile follows its path cell, so even on this backward walk it
            // is found at i + 1.
            if (i + 1 < tiles.size() && tiles[i + 1].side) {
                run.walkTo(game->cellPlace(tiles[i + 1].cell));
                run.walkTo(cell);
            }
        }
        EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0);
        EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), foods) << "each food once";
        // Tiles without food must stay unmarked although the animal crossed them too.
        for (size_t i = 0; i < tiles.size(); ++i)
            EXPECT_EQ(game->wayPaths[i]->getComponent<C23Path>()->eated, tiles[i].food) << "tile " << i + 1;
        EXPECT_EQ(run.animal()
                      ->findChild("Particle System Eatting")
                      ->getComponent<engine::ParticleEffect>()
                      ->plays()
                      .size(),
                  static_cast<size_t>(foods));

        // The last path cell is only beside the goal; this further move is what wins.
        run.walkTo(run.dich());
        const auto right = run.h.soundTimes(GameHarness::kCorrectSound);
        // Eating and winning share the correct sound, so the win shows up as one more than the
        // food count, and its time is that of the last one.
        ASSERT_EQ(right.size(), static_cast<size_t>(foods + 1)) << "the win";
        const double won = right.back();
        // Holding the finger on the goal wins nothing more.
        run.walkTo(run.dich() + Vec3{0.1f, 0, 0});
        run.walkTo(run.dich());
        run.h.release(run.finger);
        // These 90 frames are 1.5 s, longer than a footprint's one second. They are stepped singly
        // so that each disappearance is recorded, which runUntilDone would not do.
        for (int i = 0; i < 90; ++i) {
            run.h.frames(1);
            run.afterFrame();
        }
        EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), foods + 1);
        ASSERT_TRUE(run.h.runUntilDone(5));
        EXPECT_NEAR(run.h.doneAt() - won, 3.8, 1.5 * kFrame);
        EXPECT_LT(planeDistance(run.animal()->transform().position(),
                                game->goal->findChild("Ani")->transform().position()),
                  1e-3f);
        EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0);

        // Guards the loop below, which would pass with no prints at all.
        ASSERT_GT(run.prints.size(), 10u);
        EXPECT_EQ(run.h.soundCount(kStep), static_cast<int>(run.prints.size()));
        // A print that was never seen to vanish still has NaN here and fails the comparison.
        for (const auto& p : run.prints)
            EXPECT_NEAR(p.gone - p.seen, 1.0, 1.5 * kFrame);
    }
}

// Drags off the board, keeps moving, then lifts and presses again. One departure must give one
// wrong sound, and the still held finger must not move the animal or trigger another.
TEST(C23, LeavingTheTilesSoundsWrongOnceAndSendsTheAnimalBackUntilTheFingerLifts) {
    C23Run run({"medium"});
    run.play();
    C23GameControler* game = run.game();
    const Vec3 start = game->cellPlace(C23PathPlan::kStartCell);
    run.pressAnimal();
    // Right of the start lies no tile.
    run.walkTo(start + Vec3{0.3f, 0, 0});
    ASSERT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0);
    // `left` is the time just before the departure, not a direction; the wrong sound must follow
    // within 0.2 s of it.
    const double left = run.h.now();
    run.walkTo(start + Vec3{1.2f, 0, 0});
    run.walkTo(start + Vec3{2.0f, 0.5f, 0});
    const auto wrong = run.h.soundTimes(GameHarness::kIncorrectSound);
    ASSERT_EQ(wrong.size(), 1u);
    EXPECT_LT(wrong[0] - left, 0.2);
    const Vec3 back = run.animal()->transform().position();
    // The depth is the one the template gives the animal, so being sent back must not change its
    // layer.
    EXPECT_FLOAT_EQ(back.z, -1.4f);
    EXPECT_LT(planeDistance(back, start), 0.4f) << "the last point recorded on the path";
    EXPECT_TRUE(game->isInPath) << "back on the path";
    EXPECT_TRUE(run.character()->isJumped);

    // The animal stays until the finger lifts; then a new press drags it again.
    run.walkTo(start + Vec3{0, 0.5f, 0});
    // Compared exactly, since even a small drift would mean that the held finger still drags the
    // animal.
    EXPECT_EQ(run.animal()->transform().position(), back);
    run.h.release(run.finger);
    EXPECT_FALSE(run.character()->isJumped);
    run.pressAnimal();
    // Entry 0 of the stack is the start, so entry 1 is the first cell a correct walk enters.
    const Vec3 next = game->cellPlace(game->plan.correctWay[1]);
    run.walkTo(next);
    EXPECT_LT(planeDistance(run.animal()->transform().position(), next), 1e-4f);
    // Still the one sound from before: neither lifting nor the new drag along the path adds
    // another.
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
}

// Forces a board without a path and checks that the game finishes by itself, without tiles, animal
// or sounds.
TEST(C23, ASearchStoppedAtItsBudgetEndsTheGameHalfASecondAfterPlayBeganWithNothingLaid) {
    C23Run run({"easy"}, 12345, 1.0);
    ASSERT_TRUE(run.h.create());
    // Has to be set between creation and setup, before the search runs. An "easy" path needs at
    // least 20 cells, so 10 steps cannot find one whatever the seed.
    run.game()->plan.stepBudget = 10;
    ASSERT_TRUE(run.h.runUntil([&] { return run.h.isSetUp(); }, 30));
    EXPECT_FALSE(run.game()->plan.found);
    // The 20 in the message is the minimum length for "easy".
    EXPECT_TRUE(run.h.logged("C23: no path of 20 cells within the search's step budget"));
    ASSERT_TRUE(run.h.runUntilDone(2));
    EXPECT_NEAR(run.h.doneTime(), 0.5, 1.5 * kFrame);
    EXPECT_TRUE(run.game()->wayPaths.empty());
    EXPECT_EQ(run.animal()->findChild("img")->transform().localScale().x, 0) << "the animal never appears";
    EXPECT_EQ(run.h.soundCount(kAppear), 0);
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0);
}

} // namespace
} // namespace kibo
