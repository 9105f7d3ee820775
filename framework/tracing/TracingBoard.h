// The tracing core shared by the tracing games: two pens (the child's and the demo's), the ink of the
// child's pen, the guide dots and the idle replay, over stroke templates whatever their source.
//
// One TracingBoard sits on the game's object and drives the frame in a fixed order: the child's pen, the
// demo pen, the ink, then the idle hint. The game implements TracingGame for the few things that differ
// between games (what follows a template's last word, the sound of a press on a pen) and sets the
// board's parameters for the rest.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/tracing/StrokeScripts.h"

namespace engine {
class LineRenderer;
class PathComponent;
struct PathProjection;
} // namespace engine

namespace kibo {

class TracingBoard;
class TracingPen;

// What a tracing game decides itself.
class TracingGame {
public:
    virtual ~TracingGame() = default;
    // The child has traced the last word of the current template (called on the child's pen, after the
    // pause between words): the next template or the end.
    virtual void templateTraced(TracingPen& pen) = 0;
    // A press landed on a pen at a world point.
    virtual void penPressed(TracingPen& pen, engine::Vec3 touch) = 0;
};

// The ink of the child's pen: the pen's positions appended to the current stroke's line.
class TracingInk : public engine::Cloneable<TracingInk> {
public:
    engine::Ref<engine::GameObject> pointer;
    engine::Ref<engine::LineRenderer> currInkLine;
    engine::Ref<TracingPen> lineFollower;
    engine::Vec2 lastPos{};
    engine::Ref<TracingBoard> board;

    // One frame of inking (called by the board).
    void Draw();
    // Append (x, y) at the pen's depth - 0.2; the idle count stops.
    void AddAPoint(engine::Vec2 pointPos);
    // Ink into another line from now on, emptied when `empty`; the next pen position is always inked.
    void setLine(engine::LineRenderer* line, bool empty);

    void remapReferences(const engine::Remap& r) override;

private:
    bool hasLastPos_ = false;
    bool inked_ = false;
};

// A pen: the child's (follows the finger along the stroke) or the demo's (runs by itself). Its first child
// is its picture; a collider takes presses.
class TracingPen : public engine::Cloneable<TracingPen> {
public:
    engine::Ref<engine::GameObject> strokePath;
    float distanceTravelled = 0;
    int pathCount = 0;
    int textCount = 0;
    engine::Ref<TracingInk> drawScript;
    bool isLineDone = false;
    bool isInit = false;
    bool isTracingAllLine = false;
    bool isDrawable = false;
    bool isTracingOneLine = false;
    std::vector<engine::Ref<engine::GameObject>> pathList;
    std::vector<engine::Ref<TracingWord>> textList;
    engine::Ref<TracingWord> currText;
    // Demo speed in world units per second.
    float speed = 3;
    engine::Ref<TracingBoard> board;
    // The right-answer sound at the end of each of this pen's strokes.
    bool isActiveSound = false;
    // The press sound (the game decides how it plays).
    std::shared_ptr<const engine::AudioClip> click;

    // The child's pen starts a template: its first word and stroke.
    void StartTheGame();
    // On the demo pen: demonstrate the child's current word.
    void TraceNextLetter();
    // On the demo pen: replay the child's current stroke (the idle hint).
    void TraceCurrLine();
    // On the demo pen: stop a replay.
    void TraceCurrLineInterupt();
    // Move the child's pen for this frame: `closest` is the stroke's point nearest to the touch `touch`.
    void CheckPoint(const engine::PathProjection& closest, engine::Vec3 touch);
    // The end-of-stroke test.
    void CheckEndLine();
    // A stroke has ended.
    void NextLine();
    // Show the guide dots of the child's current stroke one by one.
    engine::Routine IEDelayDashedLine();
    // On the child's pen: the next word, or the template's end (TracingGame::templateTraced).
    engine::Routine NextWord();

    // Whether a demo or a replay runs on this pen.
    bool isRunningByItself() const { return isTracingAllLine || isTracingOneLine; }
    // The stroke's path, or null.
    engine::PathComponent* path() const;
    // Show or hide the pen's picture (its first child).
    void showPicture(bool shown);

    // One frame of this pen (called by the board).
    void step(double dt);

    void onPointerDown(const engine::PointerEvent& e) override;
    void remapReferences(const engine::Remap& r) override;

private:
    bool isDemoPen() const;
};

// When the end-of-stroke test runs.
enum class EndTest {
    // Once per frame on every pen, after it moved (numeral tracing).
    AfterEachFrame,
    // Right after the child's pen follows the finger and right after a demo advances (literacy tracing).
    AfterEachMove,
};

class TracingBoard : public engine::Cloneable<TracingBoard> {
public:
    // The child's pen and the demo pen.
    engine::Ref<TracingPen> pointer;
    engine::Ref<TracingPen> pointertut;
    engine::Ref<TracingInk> ink;
    // Where the current template's copy is made.
    engine::Ref<engine::GameObject> textContainer;
    std::vector<std::shared_ptr<engine::GameObject>> templateList;
    int templateCounter = 0;
    // The template shown now (the entry of templateList that was copied) and its copy.
    std::shared_ptr<engine::GameObject> currTemplate;
    engine::Ref<engine::GameObject> currCopy;
    // The idle hint.
    float timeSinceLastClick = 0;
    bool anyClick = false;
    bool isCountingAFK = false;

    // Parameters (numeral tracing's values).
    double dotInterval = 0.05;
    // Pause between a word's end and the next word (0: the next frame).
    double nextWordWait = 0;
    double idleSeconds = 10;
    EndTest endTest = EndTest::AfterEachFrame;

    // Start driving; null stops.
    void setGame(TracingGame* game) { game_ = game; }
    TracingGame* game() const { return game_; }

    // Show templateList[templateCounter] and start its first word's demo.
    void SetupNewTemplate();
    // The idle hint for this frame.
    void countIdle(double dt);

    void update() override;
    void remapReferences(const engine::Remap& r) override;

private:
    TracingGame* game_ = nullptr;
};

} // namespace kibo
