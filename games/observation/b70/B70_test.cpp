/*
 * Plays shape fit in a test harness and checks what a player would see and hear: the cut hole, the
 * three offered pieces, drags, taps, sounds and the moment the level ends. B70Run ties one level
 * set and seed to a harness, and its play starts a level and waits until the pieces are in view.
 * Helpers turn switched-off board cells and piece children into shapes and centres that can be
 * compared. Some tests step through seeds until a board has the feature they need, and the drag
 * test then rebuilds that board from its seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b70/B70Answer.h"
#include "games/observation/b70/B70GameController.h"
#include "games/observation/b70/B70Template.h"

namespace kibo {
namespace {

using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr const char* kAppear = "b70-appear";
// The length the tests take for one frame; the timing checks allow one or one and a half of it,
// about 17 to 25 ms.
constexpr double kFrame = 1.0 / 60;

// A level set of the given hole sizes.
engine::Json levelsOf(std::initializer_list<int> sizes) {
    engine::Json set = engine::Json::object();
    set["data"] = engine::Json::array();
    for (int n : sizes)
        set["data"].push_back({{"genNum", n}});
    return set;
}

// Only B70 is registered. kAppear doubles as the clip's name, so the tests can look up when that
// clip played.
GameHarnessOptions optionsFor(uint64_t seed) {
    GameHarnessOptions o;
    o.seed = seed;
    o.games = registerGames({GAME_TYPE::B70});
    o.templateParams = {{"cell", "b70-cell"}, {"boardFrame", "b70-frame"}, {"appearSounds", {kAppear}}};
    return o;
}

struct B70Run {
    explicit B70Run(std::initializer_list<int> sizes, uint64_t seed = 12345)
        : set(levelsOf(sizes)), h(GAME_TYPE::B70, set, optionsFor(seed)) {}
    B70GameController* game() const { return h.controller<B70GameController>(); }
    engine::GameObject* board() const { return h.find("Board"); }
    // Counts from 0, so piece(0) is the object named Piece1; the tests take it as the right
    // answer.
    engine::GameObject* piece(int i) const { return game()->answers[static_cast<size_t>(i)].get(); }
    B70Answer* answer(int i) const { return piece(i)->getComponent<B70Answer>(); }
    // Start the level and let every piece appear.
    void play(int level = 1) {
        // A failed ASSERT ends only this helper; the calling test carries on.
        ASSERT_TRUE(h.start(level));
        // The third piece comes 1.0 s after the first, so 1.6 leaves it another 0.6 s to reach its
        // size.
        h.advance(1.6);
    }
    // Has to stand before h: members are built in the order they are declared, and h is
    // constructed from set.
    engine::Json set;
    GameHarness h;
};

// A shape as a set of cells, moved so that its lowest column and row are 0.
using Shape = std::set<std::pair<int, int>>;
// Makes shapes comparable wherever they lie, by shifting them and counting in whole cell steps. At
// pitch 0.9 the points (1.35, -0.45) and (1.35, 0.45) become (0, 0) and (0, 1). Turned or mirrored
// copies stay different, and an empty list gives an empty shape.
Shape normalised(const std::vector<engine::Vec3>& points, float pitch) {
    float minX = 1e9f, minY = 1e9f;
    for (auto p : points)
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
    Shape s;
    // Rounding soaks up float error, which a plain cast would turn into the cell before: 1.99 has
    // to give 2.
    for (auto p : points)
        s.insert({static_cast<int>(std::lround((p.x - minX) / pitch)),
                  static_cast<int>(std::lround((p.y - minY) / pitch))});
    return s;
}

// A cell that is switched off counts as cut out of the board.
std::vector<engine::Vec3> holeCells(const engine::GameObject* board) {
    std::vector<engine::Vec3> out;
    for (const auto& cell : board->children())
        if (!cell->activeSelf()) out.push_back(cell->transform().localPosition());
    return out;
}

// Local positions leave out the piece's own scale, so a piece shown at 0.75 still has its cells at
// the board's pitch.
std::vector<engine::Vec3> pieceCells(const engine::GameObject* piece) {
    std::vector<engine::Vec3> out;
    for (const auto& cell : piece->children())
        out.push_back(cell->transform().localPosition());
    return out;
}

// Relies on the template making the cells column by column: children 0 and 1 are neighbours in
// column 0, at -2.25 and -1.35, which gives 0.9.
float cellPitch(const engine::GameObject* board) {
    return board->child(1)->transform().localPosition().y - board->child(0)->transform().localPosition().y;
}

TEST(B70, TheHoleIsAlwaysValidAndItsExactPieceIsAlwaysOffered) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(level));
            // The three levels take the smallest and the largest authored hole and one in between;
            // a new run for each pair of seed and level keeps the boards independent.
            B70Run run({4, 11, 24}, seed);
            run.play(level);
            const int genNum = run.set["data"][level - 1]["genNum"].get<int>();
            const float pitch = cellPitch(run.board());
            const std::vector<engine::Vec3> hole = holeCells(run.board());
            ASSERT_EQ(static_cast<int>(hole.size()), genNum);
            // The right piece has the hole's shape, cell for cell.
            EXPECT_EQ(normalised(pieceCells(run.piece(0)), pitch), normalised(hole, pitch));
            EXPECT_TRUE(run.answer(0)->isAnswer);
            // Pieces stand at three different spots at three-quarter size (smaller when too big for their
            // spot); the wrong ones differ in shape or size.
            std::set<std::pair<float, float>> spots;
            for (int i = 0; i < 3; ++i) {
                // Equal positions would merge in the set, so a size of 3 shows that no two pieces
                // share a spot.
                spots.insert(
                    {run.piece(i)->transform().position().x, run.piece(i)->transform().position().y});
                const float scale = run.piece(i)->transform().localScale().x;
                EXPECT_LE(scale, 0.75f + 1e-5f);
                if (genNum <= 4) {
                    EXPECT_NEAR(scale, 0.75f, 1e-5);
                }
            }
            EXPECT_EQ(spots.size(), 3u);
            const size_t wrong1 = run.piece(1)->childCount();
            EXPECT_TRUE(wrong1 == hole.size() || wrong1 + 1 == hole.size());
            const size_t wrong2 = run.piece(2)->childCount();
            // Zero is allowed because this piece's walk can run out. For an 11-cell hole the
            // accepted counts are 0, 10 and 12.
            EXPECT_TRUE(wrong2 == 0 || wrong2 + 1 == hole.size() || wrong2 == hole.size() + 1) << wrong2;
            EXPECT_FALSE(run.answer(1)->isAnswer);
            EXPECT_FALSE(run.answer(2)->isAnswer);
        }
    }
}

// The comparisons are strict, so boxes that only touch do not overlap: spans 0 to 2 and 2 to 4
// fail at 2 < 2.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(B70, BigPiecesStandApartWithinTheirSpots) {
    // Twelve-cell pieces each keep to their own spot's room, beside the board.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        B70Run run({12}, seed);
        run.play();
        std::vector<engine::Rect> boxes;
        // A piece left without cells has a box without area and is skipped, as it covers nothing.
        for (int i = 0; i < 3; ++i)
            if (auto* box = run.piece(i)->getComponent<engine::BoxCollider>(); box && box->size().x > 0)
                boxes.push_back(box->worldBounds());
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(overlap(boxes[a], boxes[b])) << a << " and " << b;
        // The frame is a stricter bound than the cells: 5.7 wide against 5 * 0.9 + 0.84 = 5.34.
        const engine::GameObject* frame = run.h.find("BoardFrame");
        const engine::Rect board = engine::worldBounds(
            frame->transform(), frame->getComponent<engine::SpriteRenderer>()->localRect());
        for (const engine::Rect& r : boxes)
            EXPECT_FALSE(overlap(r, board));
    }
}

TEST(B70, PiecesAppearOneAfterAnotherWithTheAppearSound) {
    B70Run run({6});
    ASSERT_TRUE(run.h.start(1));
    // Nothing has grown yet right after the start, which is why this test calls start itself and
    // not play.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(run.piece(i)->transform().localScale().x, 0.0f);
    run.h.advance(1.6);
    const auto times = run.h.soundTimes(kAppear);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], run.h.setupGameAt(), kFrame);
    EXPECT_NEAR(times[1] - times[0], 0.5, 1.5 * kFrame);
    EXPECT_NEAR(times[2] - times[1], 0.5, 1.5 * kFrame);
}

// World centre of a parent's active (or switched-off) children.
engine::Vec3 centreOf(const engine::GameObject* parent, bool active) {
    engine::Vec3 sum{0, 0, 0};
    int n = 0;
    for (const auto& c : parent->children())
        if (c->activeSelf() == active) sum += c->transform().position(), ++n;
    // Without matching children the sum is still zero and is returned as it is, which avoids a
    // division by zero.
    return n ? sum * (1.0f / static_cast<float>(n)) : sum;
}

// A seed whose hole lies at least `distance` from the board's centre (a hole by the edge or in a corner).
uint64_t seedWithHoleAway(float distance) {
    // Starts at 1 because 0 is the answer for no seed found. Each try plays the same one-level set
    // of 4 cells that the drag test uses, so the seed gives that test the same hole.
    for (uint64_t seed = 1; seed < 200; ++seed) {
        B70Run run({4}, seed);
        run.play();
        const engine::Vec3 d = centreOf(run.board(), false) - run.board()->transform().position();
        if (engine::Vec2{d.x, d.y}.length() >= distance) return seed;
    }
    return 0;
}

TEST(B70, ADragIsJudgedByTheHoleItLandsOn) {
    // The piece's cells over the hole's cells fit, wherever the hole lies; the board's centre does not.
    const uint64_t seed = seedWithHoleAway(2.2f);
    ASSERT_NE(seed, 0u);
    struct Case {
        const char* what;
        int piece;
        bool onTheHole; // aimed at the hole's centre, else at the board's
        float offset;   // along both axes from there
        bool right;
    };
    // The offset goes on both axes, so the distance is the offset times the square root of two.
    // The second and third case thus close in on the limit from 1.91 and 2.05. The hole lies at
    // least 2.2 from the board's centre, so aiming at the centre has to miss.
    const Case cases[] = {
        {"right piece exactly into a hole by the edge", 0, true, 0, true},
        {"right piece just inside", 0, true, 1.35f, true},   // 1.91 from the hole
        {"right piece just outside", 0, true, 1.45f, false}, // 2.05 from the hole
        {"right piece on the board's centre, far from the hole", 0, false, 0, false},
        {"wrong piece into the hole", 1, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B70Run run({4}, seed);
        run.play();
        engine::GameObject* piece = run.piece(c.piece);
        const engine::Vec3 aim =
            (c.onTheHole ? centreOf(run.board(), false) : run.board()->transform().position()) +
            engine::Vec3{c.offset, c.offset, 0};
        const engine::Vec3 home = piece->transform().position();
        // The piece follows the finger centred on its own origin: move it by where its cells must go.
        const engine::Vec3 cells = centreOf(piece, true);
        // Through a point well away on both axes, so a short last move still makes a drag.
        run.h.press(home);
        run.h.frames(1);
        run.h.moveTo(home + engine::Vec3{-3, -3, 0});
        run.h.frames(1);
        run.h.moveTo(home + (aim - cells));
        run.h.frames(1);
        run.h.release(home + (aim - cells));
        run.h.frames(1);
        const double released = run.h.now();
        if (c.right) {
            // A drag is judged at its release, without the tenth of a second that a tap waits, so
            // one frame is enough.
            EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
            ASSERT_TRUE(run.h.runUntilDone(5));
            EXPECT_NEAR(run.h.doneAt() - released, 2.5, 1.5 * kFrame);
            for (const auto& cell : run.board()->children()) {
                EXPECT_TRUE(cell->activeSelf());
                EXPECT_NEAR(cell->transform().localScale().x, 1.0f, 1e-5);
            }
        } else {
            EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
            EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0);
            run.h.advance(0.6);
            EXPECT_NEAR((piece->transform().position() - home).length(), 0, 1e-4) << "back home";
            EXPECT_TRUE(piece->getComponent<engine::Collider>()->isEnabled());
            EXPECT_FALSE(run.h.isDone());
        }
    }
}

TEST(B70, AMoveAlongOneAxisNeverStartsADragAndCountsAsATap) {
    for (int piece : {0, 1}) {
        SCOPED_TRACE(piece);
        B70Run run({4});
        run.play();
        const engine::Vec3 home = run.piece(piece)->transform().position();
        // Straight left by 3 units with 0.1 of drift upwards: the piece never follows the finger.
        run.h.press(home);
        for (int i = 1; i <= 10; ++i)
            run.h.moveTo(home + engine::Vec3{-0.3f * i, 0.01f * i, 0});
        EXPECT_NEAR((run.piece(piece)->transform().position() - home).length(), 0, 1e-5);
        run.h.release(home + engine::Vec3{-3, 0.1f, 0});
        run.h.advance(0.15);
        EXPECT_EQ(run.h.soundCount(piece == 0 ? GameHarness::kCorrectSound : GameHarness::kIncorrectSound),
                  1);
    }
}

TEST(B70, ATapOnTheRightPieceWinsAfterATenthAndTheLevelEndsTwoAndAHalfSecondsLater) {
    B70Run run({5});
    run.play();
    run.h.tap(run.piece(0));
    const double released = run.h.now();
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0);
    run.h.advance(0.1);
    const auto right = run.h.soundTimes(GameHarness::kCorrectSound);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_NEAR(right[0] - released, 0.1, 1.5 * kFrame);
    // The answered piece takes no more input; the wrong ones still sound wrong until the end.
    EXPECT_FALSE(run.piece(0)->getComponent<engine::Collider>()->isEnabled());
    run.h.advance(0.6);
    run.h.tap(run.piece(1));
    run.h.advance(0.2);
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
    ASSERT_TRUE(run.h.runUntilDone(5));
    // Measured from the right answer's sound, so the wrong tap in between must not put the end
    // off.
    EXPECT_NEAR(run.h.doneAt() - right[0], 2.5, 1.5 * kFrame);
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
}

TEST(B70, TheHoleGrowsShutToTheCellSizeEvenWhenTheFirstCellIsInTheHole) {
    // Find a board whose first cell lies in the hole.
    for (uint64_t seed = 1; seed < 200; ++seed) {
        B70Run run({24}, seed);
        run.play();
        // The first cell is still standing, so this board does not show the case; go on to the
        // next seed.
        if (run.board()->child(0)->activeSelf()) continue;
        run.h.tap(run.piece(0));
        run.h.advance(0.7);
        for (const auto& cell : run.board()->children()) {
            EXPECT_TRUE(cell->activeSelf());
            EXPECT_NEAR(cell->transform().localScale().x, 1.0f, 1e-5) << cell->name();
        }
        return;
    }
    FAIL() << "no seed put the first cell in the hole";
}

TEST(B70, ASecondPieceWhoseWalkRanOutShowsNothingTakesNoTapAndPlayGoesOn) {
    for (uint64_t seed = 1; seed < 50; ++seed) {
        B70Run run({24}, seed);
        run.play();
        if (run.piece(2)->childCount() > 0) continue;
        EXPECT_TRUE(run.h.logged("Not found Path!"));
        EXPECT_EQ(run.h.soundCount(kAppear), 3) << "its turn still comes";
        // Either nothing is hit or something else is, because the empty piece's collider has no
        // area.
        const engine::Collider* hit =
            run.h.world().system<engine::InputSystem>().hitTest(run.piece(2)->transform().position());
        EXPECT_TRUE(!hit || hit->gameObject() != run.piece(2)) << "an empty piece has no area to tap";
        run.h.tap(run.piece(0));
        EXPECT_TRUE(run.h.runUntilDone(4));
        return;
    }
    FAIL() << "no seed ran the second walk empty";
}

TEST(B70, HoleSizesTheGenerationCannotServeReportReadyAndEndAtSetupGame) {
    // 3 and 25 lie just outside the range of 4 to 24, and 0 is the value a record starts with.
    for (int genNum : {3, 25, 0}) {
        SCOPED_TRACE(genNum);
        B70Run run({genNum});
        ASSERT_TRUE(run.h.start(1));
        ASSERT_TRUE(run.h.runUntilDone(1));
        // Compared without a frame of tolerance: the level has to end at the very moment of
        // SetupGame.
        EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
        EXPECT_TRUE(holeCells(run.board()).empty());
        EXPECT_EQ(run.h.count(testing::ContractCall::Kind::DownloadDataDone), 1);
    }
}

TEST(B70, ALevelBeyondTheSetPlaysRecordZerosVideosAndEndsAtSetupGame) {
    B70Run run({4, 5});
    ASSERT_TRUE(run.h.start(3));
    ASSERT_TRUE(run.h.runUntilDone(1));
    EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
    for (const testing::ContractCall& c : run.h.calls()) {
        if (c.kind == testing::ContractCall::Kind::SetupVideos) {
            // Level 3 is past the two records, and the videos are then expected to be set up with
            // the first one.
            EXPECT_EQ(c.record, run.game()->B70data->GetItem(0));
        }
    }
    EXPECT_TRUE(holeCells(run.board()).empty());
}

} // namespace
} // namespace kibo
