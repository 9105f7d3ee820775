/*
 * Builds a one-word template with two strokes from JSON, puts it on a board with two pens, and
 * checks the ink widths, the moment a stroke ends and the pause before the host hears of the
 * finished template. BoardRun wires the world, kinds, ink, pens and board in its constructor and
 * calls SetupNewTemplate last, so a test starts with the template already placed. The test then
 * drives the pen by setting its travelled distance and pressing on the path.
 */
#include "framework/tracing/TracingBoard.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/path/PathComponent.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/Pointer.h"
#include "framework/testing/HarnessWorld.h"
#include "framework/tracing/TracingKinds.h"

namespace kibo {
namespace {

// A game of the literacy kind: its own kind names, the width rule, a pause between words, the end test
// right after each move.
struct Host : engine::Cloneable<Host>, TracingGame {
    int traced = 0;
    // World time of the latest call, so the pause can be measured from the moment the word was
    // done.
    double tracedAt = 0;
    void templateTraced(TracingPen&) override {
        ++traced;
        tracedAt = world()->time();
    }
    void penPressed(TracingPen&, engine::Vec3) override {}
};

// The path runs one unit along x under a scale of 2, so the test takes 2 as the distance at the
// stroke's end. The dots name no holder, so the only child serves as one.
engine::Json strokeOf(const char* name, float y, engine::Json dots) {
    dots["type"] = "T1Dots";
    return {
        {"name", name},
        {"scale", 2},
        {"components",
         engine::Json::array(
             {{{"type", "path"},
               {"anchors", engine::Json::array({engine::Json::array({0, y}), engine::Json::array({1, y})})}},
              {{"type", "line"}},
              dots})},
        {"children", engine::Json::array({{{"name", "Dots"}}})}};
}

struct BoardRun {
    BoardRun() : h(options()) {
        engine::testing::addTestCamera(h.world());
        ObjectTreeReader reader;
        // The last value turns on dotsSetLineWidth, on which the width checks depend.
        addTracingKinds(reader, {"T1Text", "T1Word", "T1Dots", true});
        const engine::Json description = {
            {"name", "Template"},
            {"components",
             engine::Json::array({{{"type", "T1Text"}, {"words", engine::Json::array({"W"})}}})},
            {"children",
             engine::Json::array(
                 {{{"name", "W"},
                   {"components",
                    engine::Json::array(
                        {{{"type", "T1Word"}, {"paths", engine::Json::array({"W/Scaled", "W/Sized"})}}})},
                   {"children", engine::Json::array(
                                    {strokeOf("Scaled", 0, engine::Json::object()),
                                     strokeOf("Sized", -1, {{"isIgnoreScale", true}, {"size", 0.3}})})}}})}};
        templateObject = reader.read(description, AssetResolver::none());
        engine::GameObject* root = h.world().createObject("Game");
        host = root->addComponent<Host>();
        board = root->addComponent<TracingBoard>();
        auto* ink = root->addComponent<TracingInk>();
        board->ink = ink;
        board->nextWordWait = 0.25;
        board->endTest = EndTest::AfterEachMove;
        board->textContainer = h.world().createObject("Container", root);
        for (const char* name : {"Pen", "Demo"}) {
            engine::GameObject* obj = h.world().createObject(name, root);
            h.world().createObject("Picture", obj);
            auto* pen = obj->addComponent<TracingPen>();
            pen->drawScript = ink;
            pen->speed = 10;
            if (std::string(name) == "Pen")
                board->pointer = pen;
            else
                board->pointertut = pen;
        }
        ink->lineFollower = board->pointer;
        ink->pointer = board->pointer->gameObject();
        ink->board = board;
        board->templateList = {templateObject};
        board->setGame(host);
        board->SetupNewTemplate();
    }
    // Static because it runs in the initializer of h, before any member exists.
    static testing::HarnessWorldOptions options() {
        testing::HarnessWorldOptions o;
        o.games = [](GameRegistry&) {};
        return o;
    }
    // Looks in the board's current copy rather than in templateObject, since the copy is what gets
    // traced.
    engine::GameObject* stroke(const char* name) const {
        return board->currCopy->findChild("W")->findChild(name);
    }
    testing::HarnessWorld h;
    std::shared_ptr<engine::GameObject> templateObject;
    Host* host = nullptr;
    TracingBoard* board = nullptr;
};

TEST(TracingBoard, TheLiteracyParametersSetTheInkWidthTheEndTestAndThePauseBetweenWords) {
    BoardRun run;
    ASSERT_NE(run.templateObject, nullptr);
    // Without a size the dots use 0.2, which the scale of 2 turns into 0.4; the other stroke
    // ignores its scale and keeps 0.3.
    EXPECT_FLOAT_EQ(run.stroke("Scaled")->getComponent<engine::LineRenderer>()->startWidth(), 0.4f);
    EXPECT_FLOAT_EQ(run.stroke("Sized")->getComponent<engine::LineRenderer>()->startWidth(), 0.3f);
    TracingPen* pen = run.board->pointer.get();
    ASSERT_TRUE(run.h.runUntil([&] { return pen->isDrawable; }, 5));
    // Ends only right after the finger moved the pen.
    pen->distanceTravelled = 2;
    run.h.frames(2);
    EXPECT_EQ(pen->pathCount, 0);
    const engine::PathComponent* scaled = pen->path();
    engine::testing::press(run.h.world(), scaled->pointAtDistance(2));
    // The press supplies the missing move. From here pen->path() gives the second stroke, while
    // scaled still points at the first.
    EXPECT_EQ(pen->pathCount, 1);
    engine::testing::release(run.h.world(), scaled->pointAtDistance(2));
    // At 1.99 of 2 the last stroke is just short of its end, so this press completes both it and
    // the word.
    pen->distanceTravelled = 2 - 0.01f;
    engine::testing::press(run.h.world(), pen->path()->pointAtDistance(2));
    const double done = run.h.now();
    EXPECT_TRUE(run.h.logged("Word done"));
    ASSERT_TRUE(run.h.runUntil([&] { return run.host->traced == 1; }, 1));
    // The pause can only be noticed on a frame, hence two frames of tolerance: up to about 0.283 s
    // passes for 0.25 s.
    EXPECT_NEAR(run.host->tracedAt - done, 0.25, 2.0 / 60);
}

} // namespace
} // namespace kibo
