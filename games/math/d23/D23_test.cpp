/*
 * Checks numeral tracing with levels written as JSON in the tests: reading the stroke templates,
 * the guide dots, the pen's movement rules, the demo, the idle replay and the timing of a whole
 * play. stroke() and templateOf() build the descriptions, and D23Run serves them as level 1 along
 * with the numeral's word. A demo runs before the child's pen may draw, so tests of drawing call
 * play() first. Some tests move the finger through the harness, while others set the pen's
 * distance directly to reach an exact limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/path/PathComponent.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/content/ObjectTree.h"
#include "framework/testing/GameHarness.h"
#include "framework/tracing/StrokeScripts.h"
#include "games/GameTable.h"
#include "games/math/d23/D23GameController.h"
#include "games/math/d23/D23Level.h"

namespace kibo {
namespace {

using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
// At 4 units a second the demo needs 1 s for a stroke of length 4, the length most strokes here
// have.
constexpr float kSpeed = 4;

// A stroke object: its path through `anchors` (corners), its ink line, its dots and the dot holder.
engine::Json stroke(const std::string& name, std::vector<std::vector<float>> anchors, bool closed = false,
                    float spacing = 0.5f) {
    engine::Json points = engine::Json::array();
    for (const auto& a : anchors)
        points.push_back(engine::Json::array({a[0], a[1]}));
    // "Dots" is the stroke's only child and the dot component names no holder, so the reader takes
    // this child as the holder. The tests count on that when they look for dots under child(0).
    return {{"name", name},
            {"components",
             engine::Json::array(
                 {{{"type", "path"}, {"anchors", points}, {"closed", closed}},
                  {{"type", "line"}, {"width", 0.3}, {"worldSpace", true}},
                  {{"type", "D23DashlineGenarator"},
                   {"spacing", spacing},
                   {"dotTemplate",
                    {{"name", "Dot"}, {"components", engine::Json::array({{{"type", "sprite"}}})}}}}})},
            {"children", engine::Json::array({{{"name", "Dots"}}})}};
}

// A template of one word holding the strokes given.
engine::Json templateOf(const std::string& name, std::vector<engine::Json> strokes) {
    // The references are paths from the template's root, such as "Word 1/Line", so a stroke needs
    // a name that is unique within its word.
    engine::Json refs = engine::Json::array();
    for (const auto& s : strokes)
        refs.push_back("Word 1/" + s["name"].get<std::string>());
    return {{"name", name},
            {"components",
             engine::Json::array({{{"type", "D23TextScript"}, {"words", engine::Json::array({"Word 1"})}}})},
            {"children",
             engine::Json::array(
                 {{{"name", "Word 1"},
                   {"components", engine::Json::array({{{"type", "D23WordScript"}, {"paths", refs}}})},
                   {"children", strokes}}})}};
}

// One open stroke of length 4 along x, then a closed square of side 1 (length 4).
engine::Json openAndClosed() {
    return templateOf("Open and closed", {stroke("Line", {{0, 0}, {4, 0}}),
                                          stroke("Loop", {{0, -2}, {1, -2}, {1, -1}, {0, -1}}, true)});
}

using Templates = std::vector<engine::Json>;

// Holds one level for the numeral "3". With `served` false the library has no word for it, which
// lets a test play the ending without speech.
struct D23Run {
    explicit D23Run(std::vector<engine::Json> templates, Lang lang = Lang::VI, double word = 1.5,
                    bool served = true) {
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::D23});
        o.lang = lang;
        o.templateParams = {{"pen", "pen"}, {"demoPen", "hand"}, {"click", "click"}, {"speed", kSpeed}};
        set = {{"data", engine::Json::array({{{"Number", "3"}, {"templates", templates}}})}};
        h = std::make_unique<GameHarness>(GAME_TYPE::D23, set, o);
        if (served)
            for (const char* key : {"3_vl", "3_eng"}) {
                // Both items carry a Vietnamese and an English clip of equal length but different
                // name, so the sound count tells which language was played and the timing stays
                // the same.
                testing::FakeLibraryItem item;
                item.key = key;
                item.wordSoundVI = item.wordSoundEng = word;
                item.wordSoundVIName = "three-vi";
                item.wordSoundEngName = "three-eng";
                h->addLibraryItem(item);
            }
    }
    D23GameController* game() const { return h->controller<D23GameController>(); }
    TracingPen* pen() const { return game()->pointer(); }
    TracingPen* demo() const { return game()->pointertut(); }
    engine::GameObject* strokeObj(const std::string& name) const { return h->find(name); }
    engine::PathComponent* path(const std::string& name) const {
        return strokeObj(name)->getComponent<engine::PathComponent>();
    }
    engine::LineRenderer* ink(const std::string& name) const {
        return strokeObj(name)->getComponent<engine::LineRenderer>();
    }
    int shownDots(const std::string& name) const {
        int n = 0;
        // Reads the dots' own active flags, because the dots exist from the start and are only
        // switched on for the current stroke.
        for (const auto& d : strokeObj(name)->child(0)->children())
            n += d->activeSelf();
        return n;
    }
    // Start and run until the child's pen can draw.
    void play() {
        ASSERT_TRUE(h->start(1));
        // The child's pen can draw only after the demo has run through the word, so this wait
        // takes in the whole demo.
        ASSERT_TRUE(h->runUntil([&] { return pen()->isDrawable; }, 20));
    }
    // Trace the current stroke with the finger from its start to its end, steps of 0.1, then lift.
    void trace(const std::string& name, bool lift = true) {
        const engine::PathComponent* p = path(name);
        h->press(p->pointAtDistance(0));
        // Steps of 0.1 stay below the 0.2 the pen may move at once. The loop runs past the end
        // with the point held 0.001 short of it, so the last moves rest at the end: on a stroke of
        // length 3 the finger stops at 2.999, close enough to finish it.
        for (float s = 0.1f; s < p->length() + 0.2f; s += 0.1f)
            h->moveTo(p->pointAtDistance(std::min(s, p->length() - 0.001f)));
        if (lift) h->release(p->pointAtDistance(p->length() - 0.001f));
    }
    engine::Json set;
    std::unique_ptr<GameHarness> h;
};

TEST(D23, AStrokeTemplateIsReadBackThroughTheObjectReader) {
    ObjectTreeReader reader;
    addD23Kinds(reader);
    const auto tree = reader.read(openAndClosed(), AssetResolver::none());
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(hasStrokes(*tree));
    const auto* text = tree->getComponent<D23TextScript>();
    ASSERT_EQ(text->words.size(), 1u);
    const auto* word = text->words[0]->getComponent<D23WordScript>();
    ASSERT_EQ(word->paths.size(), 2u);
    engine::GameObject* loop = word->paths[1].get();
    EXPECT_EQ(loop->name(), "Loop");
    EXPECT_TRUE(loop->getComponent<engine::PathComponent>()->isClosed());
    EXPECT_TRUE(loop->getComponent<engine::LineRenderer>()->useWorldSpace());
    const auto* dots = loop->getComponent<D23DashlineGenarator>();
    ASSERT_NE(dots, nullptr);
    // The description names no holder, so this shows that the first child was taken.
    EXPECT_EQ(dots->holder.get(), loop->child(0));
    EXPECT_FLOAT_EQ(dots->spacing, 0.5f);
    ASSERT_NE(dots->dotTemplate, nullptr);
    EXPECT_EQ(dots->dotTemplate->name(), "Dot");
    // A word naming no object refuses the tree.
    engine::Json broken = openAndClosed();
    // One unknown name makes the whole tree null; canBeTraced() then refuses a level that holds
    // it.
    broken["components"][0]["words"] = engine::Json::array({"Word 9"});
    EXPECT_EQ(reader.read(broken, AssetResolver::none()), nullptr);
}

TEST(D23, GuideDotsLieAtTheSpacingFromTheStartAndShowOnlyForTheCurrentStroke) {
    // "Long" asks for a spacing of 0.05, below the least allowed, and gets 0.1. "Short" has 2 /
    // 0.5 = 4 dots, at 0, 0.5, 1 and 1.5, with none on the end point. "Empty" starts and ends at
    // the same place.
    D23Run run(Templates{templateOf("T", {stroke("Long", {{0, 0}, {1, 0}}, false, 0.05f),
                                          stroke("Short", {{0, 1}, {2, 1}}, false, 0.5f),
                                          stroke("Empty", {{3, 3}, {3, 3}})})});
    ASSERT_TRUE(run.h->start(1));
    EXPECT_FLOAT_EQ(run.strokeObj("Long")->getComponent<D23DashlineGenarator>()->spacing, 0.1f);
    const auto& dots = run.strokeObj("Long")->child(0)->children();
    ASSERT_EQ(dots.size(), 10u); // 0, 0.1, ... 0.9 along a stroke of length 1
    const engine::Vec3 start = run.path("Long")->pointAtDistance(0);
    EXPECT_NEAR((dots[0]->transform().position() - start).length(), 0, 1e-4);
    EXPECT_NEAR(dots[1]->transform().position().x - dots[0]->transform().position().x, 0.1, 1e-4);
    EXPECT_EQ(run.strokeObj("Short")->child(0)->childCount(), 4);
    EXPECT_EQ(run.strokeObj("Empty")->child(0)->childCount(), 0) << "a stroke of length 0 has no dot";
    EXPECT_EQ(run.shownDots("Long"), 0);
    ASSERT_TRUE(run.h->runUntil([&] { return run.pen()->isDrawable; }, 10));
    // 0.05 s apart: the first at once, then one a 0.05 s.
    run.h->advance(0.05 * 4 + kFrame);
    // Dots due at 0, 0.05, 0.1, 0.15 and 0.2 s make five; one more or less is allowed because they
    // appear on frames.
    EXPECT_NEAR(run.shownDots("Long"), 5, 1);
    // All ten dots are due within 0.45 s, so after another second the whole stroke is marked, and
    // still no dot of the next one.
    run.h->advance(1);
    EXPECT_EQ(run.shownDots("Long"), 10);
    EXPECT_EQ(run.shownDots("Short"), 0);
}

// The limits worked through with the pen at 1.0: a finger at 1.15 is within 0.2 and is followed
// exactly. A finger at 1.5 is too far, but the step's point at 1.2 is only 0.3 from it, so the pen
// goes to 1.2. With the finger at 2.0 that point is 0.8 away and the pen stays. A gap of exactly
// 0.2 moves nothing.
TEST(D23, CheckPointMovesThePenOnlyForwardAndOnlyNearTheStroke) {
    struct Case {
        const char* what;
        float pen;    // distance travelled
        float finger; // distance along the stroke of the finger's closest point
        float off;    // the finger's distance from the stroke
        float expected;
    };
    const Case cases[] = {
        {"farther than 2.0", 1.0f, 1.1f, 2.1f, 1.0f},
        {"behind the pen", 1.0f, 0.9f, 0.0f, 1.0f},
        {"ahead within 0.2", 1.0f, 1.15f, 0.5f, 1.15f},
        {"ahead beyond 0.2, the step's point near", 1.0f, 1.5f, 0.0f, 1.2f},
        {"ahead beyond 0.2, the step's point far", 1.0f, 2.0f, 0.0f, 1.0f},
        {"exactly 0.2 ahead", 0.0f, 0.2f, 0.0f, 0.0f},
    };
    D23Run run(Templates{templateOf("T", {stroke("Line", {{0, 0}, {4, 0}})})});
    run.play();
    const engine::PathComponent* p = run.path("Line");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The distance is set anew for each case and no frame runs in between, so the cases do not
        // affect each other.
        run.pen()->distanceTravelled = c.pen;
        engine::PathProjection closest;
        closest.point = p->pointAtDistance(c.finger).xy();
        closest.distance = c.finger;
        // The stroke runs along x, so shifting the touch in y by `off` makes that its true
        // distance from the stroke.
        run.pen()->CheckPoint(closest, {closest.point.x, closest.point.y + c.off, 0});
        EXPECT_NEAR(run.pen()->distanceTravelled, c.expected, 1e-5);
    }
}

TEST(D23, StrokesEndAtTheirLengthOrShortOfAClosedOneAndTheDemoRunsThemInFull) {
    D23Run run(Templates{openAndClosed()});
    ASSERT_TRUE(run.h->start(1));
    // The demo: the child's pen waits; the demo pen runs the open stroke, then the whole loop.
    EXPECT_FALSE(run.pen()->isDrawable);
    EXPECT_TRUE(run.demo()->isTracingAllLine);
    ASSERT_TRUE(run.h->runUntil([&] { return run.demo()->pathCount == 1; }, 5));
    const double loopStart = run.h->now();
    ASSERT_TRUE(run.h->runUntil([&] { return run.pen()->isDrawable; }, 5));
    // The loop is 4 long, which takes 1 s at speed 4. Stopping 0.3 short, as the child may, would
    // take 0.925 s and fall outside the two frames allowed.
    EXPECT_NEAR(run.h->now() - loopStart, 4 / kSpeed, 2 * kFrame)
        << "the demo runs the closed stroke in full";
    EXPECT_TRUE(run.h->logged("Trace all line done"));

    // The child: the open stroke ends within 0.025 of its length.
    run.pen()->distanceTravelled = 4 - 0.03f;
    run.h->frames(1);
    EXPECT_EQ(run.pen()->pathCount, 0);
    run.pen()->distanceTravelled = 4 - 0.02f;
    run.h->frames(1);
    EXPECT_EQ(run.pen()->pathCount, 1);
    EXPECT_TRUE(run.pen()->isLineDone);
    // The loop ends 0.3 short of its length and its ink closes on its first point.
    run.pen()->isLineDone = false;
    // No finger has drawn here, so the loop gets two ink points by hand; the first is the one the
    // closing point must match.
    run.ink("Loop")->addPosition({0, -2, 0});
    run.ink("Loop")->addPosition({1, -2, 0});
    run.pen()->distanceTravelled = 4 - 0.31f;
    run.h->frames(1);
    EXPECT_EQ(run.pen()->pathCount, 1);
    run.pen()->distanceTravelled = 4 - 0.29f;
    run.h->frames(1);
    EXPECT_EQ(run.pen()->textCount, 1) << "the word is done";
    const auto& points = run.ink("Loop")->positions();
    // The two points added above and the closing one make at least three.
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points.back().xy(), points.front().xy());
}

TEST(D23, APlayOfTwoTemplatesFromTheDemoToTheEnd) {
    for (bool word : {true, false}) {
        SCOPED_TRACE(word ? "with the word" : "without it");
        D23Run run(
            Templates{templateOf("First", {stroke("A", {{0, 0}, {3, 0}}), stroke("B", {{0, -1}, {3, -1}})}),
                      templateOf("Second", {stroke("C", {{0, 1}, {0, -2}})})},
            Lang::INDO, 1.5, word);
        run.play();
        // The pen follows the finger; after the stroke nothing moves until the finger lifts.
        run.trace("A", false);
        EXPECT_EQ(run.pen()->pathCount, 1);
        // The 3 units are drawn in steps of 0.1, about 30 moves, so 20 points is a loose lower
        // bound.
        EXPECT_GE(run.ink("A")->positionCount(), 20);
        const auto& b = *run.path("B");
        for (int i = 1; i <= 5; ++i)
            run.h->moveTo(b.pointAtDistance(0.1f * static_cast<float>(i)));
        // The pen already counts A as done and stands on B, but it must not move or leave ink
        // until the finger lifts.
        EXPECT_EQ(run.pen()->distanceTravelled, 0);
        EXPECT_EQ(run.ink("B")->positionCount(), 0);
        run.h->release(b.pointAtDistance(0.5f));
        EXPECT_EQ(run.h->soundCount(testing::HarnessWorld::kCorrectSound), 1);
        run.trace("B");
        const double wordDone = run.h->now();
        EXPECT_TRUE(run.h->logged("Word done"));
        // "C" exists only in the second template, so finding it means that template is on show.
        ASSERT_TRUE(run.h->runUntil([&] { return run.h->find("C") != nullptr; }, 3));
        EXPECT_NEAR(run.h->now() - wordDone, 1.0, 3 * kFrame) << "the next template 1 s after the last word";
        EXPECT_EQ(run.h->find("A"), nullptr) << "the first template is gone";
        ASSERT_TRUE(run.h->runUntil([&] { return run.pen()->isDrawable; }, 5));
        run.trace("C");
        const double last = run.h->now();
        ASSERT_TRUE(run.h->runUntilDone(10));
        // With the word the ending takes 1 + 1.5 + 2 = 4.5 s after the last stroke, without it 2
        // s.
        EXPECT_NEAR(run.h->doneAt() - last, word ? 1 + 1.5 + 2 : 2, 3 * kFrame);
        EXPECT_EQ(run.h->soundCount("three-eng"), word ? 1 : 0);
    }
}

TEST(D23, TheIdleReplayComesAfterTenSecondsWithoutDrawingAndAPressStopsIt) {
    D23Run run(Templates{templateOf("T", {stroke("A", {{0, 0}, {4, 0}}), stroke("B", {{0, -1}, {4, -1}})})});
    run.play();
    // 9.9 s is just short of the 10 s of idling and the 0.2 s after it goes past, so the replay
    // must start between the two checks.
    run.h->advance(9.9);
    EXPECT_FALSE(run.demo()->isTracingOneLine);
    run.h->advance(0.2);
    ASSERT_TRUE(run.demo()->isTracingOneLine);
    // The replay shows only the stroke the child is on, unlike the first demo, which runs through
    // the whole word.
    EXPECT_EQ(run.demo()->strokePath.get(), run.strokeObj("A"));
    // Stopped by a press near the stroke's end: the demo pen finishes nothing.
    ASSERT_TRUE(
        run.h->runUntil([&] { return run.demo()->distanceTravelled > 4 - 0.02f - kSpeed * kFrame; }, 2));
    // This point is more than 4 units from the stroke, beyond the 2.0 in which a finger moves the
    // pen, so the press stops the replay without drawing.
    run.h->press({-3, 3, 0});
    EXPECT_FALSE(run.demo()->isTracingOneLine);
    // A press without drawing keeps the idle count going; only real progress along the stroke ends
    // it, as the last part checks.
    EXPECT_TRUE(run.game()->board->isCountingAFK);
    run.h->release({-3, 3, 0});
    run.h->advance(0.5);
    EXPECT_FALSE(run.h->logged("Word done"));
    EXPECT_EQ(run.pen()->pathCount, 0);
    // Once the child draws, no replay comes.
    run.h->press(run.path("A")->pointAtDistance(0));
    // Moving 0.1 along the stroke is enough to count as drawing.
    run.h->moveTo(run.path("A")->pointAtDistance(0.1f));
    run.h->release(run.path("A")->pointAtDistance(0.1f));
    EXPECT_FALSE(run.game()->board->isCountingAFK);
    run.h->advance(11);
    EXPECT_FALSE(run.demo()->isTracingOneLine);
}

TEST(D23, TheNextWordsDemoStartsAtItsBeginningAfterAReplay) {
    engine::Json two = templateOf("T", {stroke("A", {{0, 0}, {4, 0}})});
    // templateOf() makes a single word, so the second is added by hand, both to the word list and
    // as a child of the root.
    two["components"][0]["words"].push_back("Word 2");
    two["children"].push_back(
        {{"name", "Word 2"},
         {"components",
          engine::Json::array({{{"type", "D23WordScript"}, {"paths", engine::Json::array({"Word 2/B"})}}})},
         {"children", engine::Json::array({stroke("B", {{0, -1}, {4, -1}})})}});
    D23Run run(Templates{two});
    run.play();
    run.h->advance(10.1);
    ASSERT_TRUE(run.demo()->isTracingOneLine);
    run.h->advance(0.5);
    run.h->press({-3, 3, 0});
    run.h->release({-3, 3, 0});
    // Finishing A completes the first word, which starts the demo of the second.
    run.trace("A");
    ASSERT_TRUE(run.h->runUntil([&] { return run.demo()->isTracingAllLine; }, 1));
    EXPECT_EQ(run.demo()->strokePath.get(), run.strokeObj("B"));
    // The replay ran for at least 0.5 s at speed 4, so the demo pen was 2 units or more along A. A
    // value under 0.2 shows that it began B from the start and did not keep that distance.
    EXPECT_LT(run.demo()->distanceTravelled, 0.2f);
}

TEST(D23, LevelsWithoutTemplatesWordsOrStrokesEndAtSetupGame) {
    engine::Json noWords = templateOf("T", {stroke("A", {{0, 0}, {1, 0}})});
    noWords["components"][0]["words"] = engine::Json::array();
    engine::Json noStrokes = templateOf("T", {});
    // The three levels have no template at all, a template with an empty word list, and a word
    // with an empty stroke list.
    for (const auto& templates : std::vector<std::vector<engine::Json>>{{}, {noWords}, {noStrokes}}) {
        D23Run run(templates);
        ASSERT_TRUE(run.h->start(1));
        // The level still starts normally and is over as soon as it is set up, so the player is
        // not left with a pen that has nothing to trace.
        EXPECT_TRUE(run.h->isDone());
    }
}

} // namespace
} // namespace kibo
