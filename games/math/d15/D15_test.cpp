/*
 * Plays rounds of D15 in a game harness and checks the order of the dots, the line, the pen, the
 * sounds and the moment the game ends. Level sets are built as JSON by dots() and levels(), and
 * D15Run joins them to a fake library of one picture and four number words. A test starts a level
 * before it touches the pen or a dot, then sends taps or a stepped drag. Time advances through the
 * harness, so the timing checks allow a few frames of slack.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d15/D15Controller.h"
#include "games/math/d15/D15Drag.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

// One frame at 60 frames a second, the unit of the tolerances in the timing checks.
constexpr double kFrame = 1.0 / 60;

// Dots "1" .. N at the given places, each with a circle collider and a label.
engine::Json dots(const std::vector<engine::Vec2>& at) {
    engine::Json children = engine::Json::array();
    // The name carries the order, counted from 1: at[0] becomes "1". D15Run::dot(n) finds a dot by
    // this name. The label gets no text here; the first test expects the game to fill it in.
    for (size_t i = 0; i < at.size(); ++i)
        children.push_back({{"name", std::to_string(i + 1)},
                            {"position", {at[i].x, at[i].y}},
                            {"components", {{{"type", "circle"}, {"radius", 0.4}}}},
                            {"children", {{{"name", "Label"}, {"components", {{{"type", "text"}}}}}}}});
    return {{"name", "Dots"}, {"children", children}};
}

// Dot 4 is placed for a tie: its x of 2.15 equals the x of the point fixed past dot 3 (2 + 0.15),
// so the last stroke has no sideways direction of its own.
const std::vector<engine::Vec2> kFour{{-2, 0}, {0, 1.5f}, {2, 0}, {2.15f, -2}};

// Each pair gives one record, its dots and the library key of its finished picture, so level n
// plays the n-th pair.
engine::Json levels(std::initializer_list<std::pair<std::vector<engine::Vec2>, const char*>> recs) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (const auto& [at, picture] : recs)
        set["data"].push_back({{"SpamPos", dots(at)}, {"nameItem", picture}});
    return set;
}

struct D15Run {
    explicit D15Run(engine::Json set, bool picture = true) {
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::D15});
        o.templateParams = {{"background", "bg"}, {"pen", "pen"}};
        h = std::make_unique<GameHarness>(GAME_TYPE::D15, set, o);
        // Without this item the key "star" finds nothing in the library, which is how a test gets
        // a level whose picture is missing.
        if (picture) {
            testing::FakeLibraryItem item;
            item.key = "star";
            item.imageName = "star-picture";
            h->addLibraryItem(item);
        }
        // Keys "1_vl" to "4_vl" with sounds "w1" to "w4" cover the four dots of kFour; a longer
        // level would need more words here.
        for (int n = 1; n <= 4; ++n) {
            testing::FakeLibraryItem item;
            item.key = std::to_string(n) + "_vl";
            item.wordSoundVIName = "w" + std::to_string(n);
            h->addLibraryItem(item);
        }
    }
    D15Controller* game() const { return h->controller<D15Controller>(); }
    D15Drag* pen() const { return game()->pen(); }
    engine::GameObject* dot(int n) const { return game()->PosSpam->findChild(std::to_string(n)); }
    engine::LineRenderer* line() const { return pen()->dotLine.get(); }
    // Carry the pen through the points in small steps, then let go.
    void drawThrough(const std::vector<engine::Vec3>& points) {
        // The drag starts where the pen stands now, so a second call goes on from wherever the
        // first one left it.
        engine::Vec3 at = pen()->transform().position();
        h->press(at);
        h->frames(1);
        for (engine::Vec3 to : points) {
            // Ten steps a leg keep the pen from jumping over a dot: the 4 units from dot 1 to dot
            // 3 go in steps of 0.4, while a dot is 0.8 wide.
            for (int s = 1; s <= 10; ++s) {
                h->moveTo(at + (to - at) * (static_cast<float>(s) / 10));
                h->frames(1);
            }
            // The next leg starts from the point just reached, so the steps join without a jump.
            at = to;
        }
        h->release(at);
        h->frames(2);
    }
    std::unique_ptr<GameHarness> h;
};

void expectPoint(engine::Vec3 got, engine::Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    // Depth is compared with a fixed -1 because the points passed as want carry no z.
    EXPECT_FLOAT_EQ(got.z, -1) << what;
}

TEST(D15, EachDotFixesTheDotAndAPointPastItInTheDirectionOfTravel) {
    D15Run run(levels({{kFour, "star"}}));
    ASSERT_TRUE(run.h->start(1));
    D15Drag* pen = run.pen();
    EXPECT_EQ(run.dot(3)->child(0)->getComponent<engine::TextRenderer>()->text(), "3");
    expectPoint(pen->transform().position(), {-2, 0}, "the pen starts on dot 1");
    ASSERT_EQ(run.line()->positionCount(), 2);
    // Right and up, then right and down, then a tie in x (positive) and down.
    const engine::Vec2 past[] = {{0.15f, 1.62f}, {2.15f, -0.12f}, {2.3f, -2.12f}};
    for (int n = 2; n <= 4; ++n) {
        run.h->tap(run.dot(n));
        ASSERT_EQ(pen->Order, n);
        // One starting point plus two for each dot reached: after dot 2 there are 3 points, with
        // the dot at index 1 and the point past it at index 2.
        ASSERT_EQ(static_cast<int>(pen->PosLine.size()), 1 + 2 * (n - 1));
        expectPoint(pen->PosLine[static_cast<size_t>(2 * n - 3)], kFour[static_cast<size_t>(n - 1)],
                    "the dot");
        expectPoint(pen->PosLine.back(), past[n - 2], "past the dot");
        // The line holds one point more than PosLine, the loose end that follows the pen; after a
        // tap it lies on the last fixed point.
        ASSERT_EQ(run.line()->positionCount(), static_cast<int>(pen->PosLine.size()) + 1);
        expectPoint(run.line()->position(run.line()->positionCount() - 1), past[n - 2], "the loose end");
        // A dot that was reached loses its collider, so a later stroke across it cannot count as a
        // wrong dot.
        EXPECT_FALSE(run.dot(n)->getComponent<engine::Collider>()->isEnabled());
    }
}

// The first leg runs along y = 0, below dot 2 at y = 1.5, so dot 3 is the first one met and costs
// one wrong sound. The last leg ends away from dot 4, so the release happens over empty space with
// Order still 3.
TEST(D15, ADragOverSeveralDotsTakesThemOnlyInOrderAndTheReleaseBringsThePenBack) {
    D15Run run(levels({{kFour, "star"}}));
    ASSERT_TRUE(run.h->start(1));
    D15Drag* pen = run.pen();
    // Onto dot 3 first (wrong, the drag goes on), then 2, then 3.
    run.drawThrough({{2, 0, 0}, {0, 1.5f, 0}, {2, 0, 0}, {0, -3, 0}});
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_EQ(pen->Order, 3);
    expectPoint(pen->transform().position(), {2.15f, -0.12f}, "back on the last fixed point");
    expectPoint(run.line()->position(run.line()->positionCount() - 1), {2.15f, -0.12f}, "and the loose end");
    EXPECT_FALSE(pen->checkDrag);
    // Back into dot 1, which keeps its collider: wrong.
    run.drawThrough({{-2, 0, 0}});
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 2);
    EXPECT_EQ(pen->Order, 3);
}

// Pressing the pen twice must give the word for 1 a single time. The word for a reached dot is
// expected 0.75 s after the tap, give or take two frames.
TEST(D15, AWrongTapPutsThePenBackAndTheFirstPressSaysOneOnce) {
    D15Run run(levels({{kFour, "star"}}));
    ASSERT_TRUE(run.h->start(1));
    D15Drag* pen = run.pen();
    run.h->tap(pen->gameObject());
    run.h->tap(pen->gameObject());
    run.h->advance(1);
    ASSERT_EQ(run.h->soundTimes("w1").size(), 1u);
    run.h->tap(run.dot(3));
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_EQ(pen->Order, 1);
    expectPoint(pen->transform().position(), {-2, 0}, "back on dot 1");
    run.h->tap(run.dot(2));
    const double reached = run.h->now();
    EXPECT_EQ(pen->Order, 2);
    run.h->advance(1);
    ASSERT_EQ(run.h->soundTimes("w2").size(), 1u);
    EXPECT_NEAR(run.h->soundTimes("w2").front() - reached, 0.75, 2 * kFrame);
}

// Runs the ending with and without a library picture; the end must come three seconds after the
// last dot in both.
TEST(D15, TheLastDotGrowsThePictureAndEndsThreeSecondsLaterThenInputIsIgnored) {
    for (bool picture : {true, false}) {
        SCOPED_TRACE(picture ? "with its picture" : "without its picture");
        D15Run run(levels({{kFour, "star"}}), picture);
        ASSERT_TRUE(run.h->start(1));
        for (int n = 2; n <= 4; ++n)
            run.h->tap(run.dot(n));
        // Taken before the extra tap and the wait, so the three seconds are measured from the last
        // correct dot.
        const double last = run.h->now();
        // Dot 1 keeps its collider and would be a wrong dot during play; silence here shows that
        // input is closed after the win.
        run.h->tap(run.dot(1));
        EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 0) << "dot 1 after the win";
        run.h->advance(1.1);
        const auto* shown = run.game()->Sprite->getComponent<engine::SpriteRenderer>();
        if (picture) {
            ASSERT_TRUE(shown->sprite());
            EXPECT_EQ(shown->sprite()->name, "star-picture");
            EXPECT_FLOAT_EQ(run.game()->Sprite->transform().localScale().x, 1.3f);
            EXPECT_EQ(run.h->soundCount("w4"), 1);
        } else {
            EXPECT_FALSE(shown->sprite());
            EXPECT_TRUE(run.h->logged("Chua co anh"));
            // The word "4" is in the library in this case too, so the silence comes from the
            // missing picture.
            EXPECT_EQ(run.h->soundCount("w4"), 0) << "played silent";
        }
        ASSERT_TRUE(run.h->runUntilDone(5));
        EXPECT_NEAR(run.h->doneAt() - last, 3, 3 * kFrame);
    }
}

// Covers a level number past the end of the set and a record with one dot, which leaves nothing to
// connect. The game must still report its data as ready, once, and then finish at the very time
// SetupGame is called.
TEST(D15, ALevelThatCannotBePlayedReportsReadyOnceAndEndsAtSetupGame) {
    struct Case {
        const char* what;
        int level;
        const char* log;
    };
    const Case cases[] = {{"beyond the set", 5, "Out Level"}, {"a single dot", 1, "D15"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D15Run run(levels({{{{0, 0}}, "star"}}));
        ASSERT_TRUE(run.h->start(c.level));
        ASSERT_TRUE(run.h->runUntilDone(1));
        EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_TRUE(run.h->logged(c.log)) << run.h->logText();
        EXPECT_FALSE(run.pen()->open);
    }
}

} // namespace
} // namespace kibo
