#include "framework/tracing/TracingBoard.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/path/PathComponent.h"
#include "engine/render/LineRenderer.h"
#include "framework/sound/SoundManager.h"

namespace kibo {
namespace {
// A finger farther than this from the stroke moves nothing.
constexpr float kReach = 2.0f;
// The pen follows a finger up to this far ahead, and steps by it towards one farther ahead...
constexpr float kStep = 0.2f;
// ...while the stroke's point a step ahead lies this near the finger's point on the stroke.
constexpr float kStepNear = 0.5f;
// An open stroke (or any during a demo) ends this near its length; a closed one traced by the child this
// short of it.
constexpr float kOpenEnd = 0.025f;
constexpr float kClosedEnd = 0.3f;
constexpr float kInkDepth = 0.2f;
constexpr float kInkMoved = 1e-10f;

engine::InputSystem* input(const engine::Component& c) {
    engine::World* w = c.world();
    return w ? &w->system<engine::InputSystem>() : nullptr;
}

float planar(engine::Vec2 a, engine::Vec2 b) {
    return (a - b).length();
}
} // namespace

// --- ink ---

void TracingInk::remapReferences(const engine::Remap& r) {
    r(pointer);
    r(currInkLine);
    r(lineFollower);
    r(board);
}

void TracingInk::setLine(engine::LineRenderer* line, bool empty) {
    currInkLine = line;
    if (line) {
        line->setUseWorldSpace(true);
        if (empty) line->clearPositions();
    }
    // Each stroke inks its first point, even where the last stroke ended.
    hasLastPos_ = false;
    inked_ = false;
}

void TracingInk::Draw() {
    engine::InputSystem* in = input(*this);
    TracingPen* pen = lineFollower.get();
    if (!in || !pen) return;
    if (in->held() && pen->isDrawable && !pen->isLineDone) {
        const engine::Vec2 p = pen->transform().position().xy();
        if (!hasLastPos_) {
            // The stroke's first point is inked once the pen leaves it: a press that moves nothing draws
            // nothing (and leaves the idle count running).
            lastPos = p;
            hasLastPos_ = true;
        } else {
            const engine::Vec2 d = p - lastPos;
            if (d.x * d.x + d.y * d.y >= kInkMoved) {
                if (!inked_) AddAPoint(lastPos);
                AddAPoint(p);
                lastPos = p;
                inked_ = true;
            }
        }
    }
    if (in->releasedThisFrame()) pen->isLineDone = false;
}

void TracingInk::AddAPoint(engine::Vec2 pointPos) {
    if (board) board->isCountingAFK = false;
    const float z = lineFollower ? lineFollower->transform().position().z : 0;
    if (currInkLine) currInkLine->addPosition({pointPos.x, pointPos.y, z - kInkDepth});
}

// --- pens ---

void TracingPen::remapReferences(const engine::Remap& r) {
    r(strokePath);
    r(drawScript);
    r(pathList);
    r(textList);
    r(currText);
    r(board);
}

engine::PathComponent* TracingPen::path() const {
    return kibo::strokePath(strokePath.get());
}

void TracingPen::showPicture(bool shown) {
    if (engine::GameObject* picture = gameObject()->child(0)) picture->setActive(shown);
}

bool TracingPen::isDemoPen() const {
    return board && board->pointertut.get() == this;
}

void TracingPen::onPointerDown(const engine::PointerEvent& e) {
    if (board && board->game()) board->game()->penPressed(*this, e.world);
}

void TracingPen::StartTheGame() {
    pathCount = 0;
    textCount = 0;
    currText = textList.empty() ? nullptr : textList.front().get();
    strokePath = currText && !currText->paths.empty() ? currText->paths.front().get() : nullptr;
    if (drawScript) drawScript->setLine(strokeInk(strokePath.get()), false);
    isInit = true;
}

void TracingPen::TraceNextLetter() {
    TracingPen* child = board ? board->pointer.get() : nullptr;
    if (!child) return;
    child->isDrawable = false;
    showPicture(true);
    currText = child->currText;
    pathList = currText ? currText->paths : std::vector<engine::Ref<engine::GameObject>>{};
    pathCount = 0;
    distanceTravelled = 0;
    isInit = true;
    isTracingAllLine = true;
    strokePath = pathList.empty() ? nullptr : pathList.front().get();
    isDrawable = false;
}

void TracingPen::TraceCurrLine() {
    TracingPen* child = board ? board->pointer.get() : nullptr;
    if (!child) return;
    showPicture(true);
    distanceTravelled = 0;
    board->isCountingAFK = false;
    isTracingOneLine = true;
    strokePath = child->strokePath;
}

void TracingPen::TraceCurrLineInterupt() {
    isTracingOneLine = false;
    if (board) board->isCountingAFK = true;
    showPicture(false);
    // The pen rests at the start, not where it was stopped: its end test must not fire from there.
    distanceTravelled = 0;
}

void TracingPen::CheckPoint(const engine::PathProjection& closest, engine::Vec3 touch) {
    const engine::PathComponent* p = path();
    if (!p) return;
    const float reach = planar(touch.xy(), closest.point);
    if (reach >= kReach) return;
    const float d = closest.distance;
    const float gap = std::abs(d - distanceTravelled);
    if (gap < kStep && d > distanceTravelled) {
        distanceTravelled = d;
    } else if (gap > kStep &&
               planar(p->pointAtDistance(distanceTravelled + kStep).xy(), closest.point) < kStepNear) {
        distanceTravelled += kStep;
    }
}

void TracingPen::CheckEndLine() {
    if (!isInit) return;
    // A resting demo pen has nothing to finish.
    if (isDemoPen() && !isRunningByItself()) return;
    const engine::PathComponent* p = path();
    if (!p) return;
    const float length = p->length();
    bool done = false;
    if (p->isClosed() && !isRunningByItself()) {
        done = length - distanceTravelled < kClosedEnd;
        if (done && drawScript && drawScript->currInkLine && drawScript->currInkLine->positionCount() > 0)
            drawScript->AddAPoint(drawScript->currInkLine->position(0).xy());
    } else {
        done = distanceTravelled >= length || std::abs(length - distanceTravelled) < kOpenEnd;
    }
    if (!done) return;
    engine::Log::info("LineDone");
    NextLine();
}

void TracingPen::NextLine() {
    isLineDone = true;
    distanceTravelled = 0;
    ++pathCount;
    TracingPen* child = board ? board->pointer.get() : nullptr;
    if (currText && pathCount < static_cast<int>(currText->paths.size())) {
        strokePath = currText->paths[static_cast<size_t>(pathCount)].get();
        if (drawScript) drawScript->setLine(strokeInk(strokePath.get()), true);
        if (!isRunningByItself()) startRoutine(IEDelayDashedLine());
    } else if (isTracingAllLine) {
        isTracingAllLine = false;
        showPicture(false);
        if (child) child->isDrawable = true;
        if (drawScript && !pathList.empty()) drawScript->setLine(strokeInk(pathList.front().get()), true);
        engine::Log::info("Trace all line done");
        startRoutine(IEDelayDashedLine());
        if (board) board->isCountingAFK = true;
    } else if (isTracingOneLine) {
        isTracingOneLine = false;
        engine::Log::info("Trace one line done");
        if (board) board->isCountingAFK = true;
        showPicture(false);
    } else {
        engine::Log::info("Word done");
        startRoutine(NextWord());
    }
    if (isActiveSound) SoundManager::Instance()->PlayCorrectSound();
}

engine::Routine TracingPen::IEDelayDashedLine() {
    const double interval = board ? board->dotInterval : 0.05;
    TracingPen* child = board ? board->pointer.get() : this;
    engine::GameObject* stroke = child ? child->strokePath.get() : nullptr;
    engine::GameObject* holder = stroke ? stroke->child(0) : nullptr;
    if (!holder) co_return;
    std::vector<engine::Ref<engine::GameObject>> dots;
    for (const auto& dot : holder->children())
        dots.emplace_back(dot.get());
    for (auto& dot : dots) {
        if (dot) dot->setActive(true);
        co_await engine::wait(interval);
    }
}

engine::Routine TracingPen::NextWord() {
    ++textCount;
    showPicture(false);
    const double pause = board ? board->nextWordWait : 0;
    if (pause > 0) {
        isDrawable = false;
        co_await engine::wait(pause);
    } else {
        co_await engine::nextFrame();
    }
    showPicture(true);
    if (textCount < static_cast<int>(textList.size())) {
        pathCount = 0;
        currText = textList[static_cast<size_t>(textCount)].get();
        strokePath = currText && !currText->paths.empty() ? currText->paths.front().get() : nullptr;
        if (drawScript) drawScript->setLine(strokeInk(strokePath.get()), false);
        if (board && board->pointertut) board->pointertut->TraceNextLetter();
        co_return;
    }
    if (board && board->game()) board->game()->templateTraced(*this);
}

void TracingPen::step(double dt) {
    engine::InputSystem* in = input(*this);
    const bool afterMove = board && board->endTest == EndTest::AfterEachMove;
    if (isDrawable && in && in->held() && !isLineDone)
        if (const engine::PathComponent* p = path()) {
            const engine::Vec3 touch = in->worldPosition();
            CheckPoint(p->closestPoint(touch), touch);
            if (afterMove) CheckEndLine();
        }
    if (const engine::PathComponent* p = path()) {
        const engine::Vec3 at = p->pointAtDistance(distanceTravelled);
        transform().setPosition({at.x, at.y, 0});
    }
    if (isRunningByItself()) {
        distanceTravelled += speed * static_cast<float>(dt);
        if (afterMove) CheckEndLine();
        if (isTracingOneLine && in && in->pressedThisFrame()) TraceCurrLineInterupt();
    }
    if (!afterMove) CheckEndLine();
}

// --- the board ---

void TracingBoard::remapReferences(const engine::Remap& r) {
    r(pointer);
    r(pointertut);
    r(ink);
    r(textContainer);
    r(currCopy);
}

void TracingBoard::SetupNewTemplate() {
    if (textContainer)
        for (const auto& child : textContainer->children())
            engine::destroy(child.get());
    isCountingAFK = false;
    if (templateCounter < 0 || templateCounter >= static_cast<int>(templateList.size())) return;
    currTemplate = templateList[static_cast<size_t>(templateCounter)];
    if (!currTemplate || !textContainer) return;
    engine::GameObject* copy = engine::instantiate(*currTemplate, textContainer.get());
    currCopy = copy;
    engine::Log::info("Template " + copy->name());
    std::vector<engine::Ref<engine::GameObject>> strokes;
    std::vector<engine::Ref<TracingWord>> words;
    if (const auto* text = copy->getComponent<TracingText>())
        for (TracingWord* word : text->wordScripts()) {
            words.emplace_back(word);
            strokes.insert(strokes.end(), word->paths.begin(), word->paths.end());
        }
    for (TracingPen* pen : {pointer.get(), pointertut.get()}) {
        if (!pen) continue;
        pen->pathList = strokes;
        pen->textList = words;
        pen->board = this;
    }
    if (pointer) pointer->StartTheGame();
    if (pointertut) pointertut->TraceNextLetter();
}

void TracingBoard::countIdle(double dt) {
    if (!isCountingAFK) return;
    timeSinceLastClick += static_cast<float>(dt);
    engine::World* w = world();
    if (w && w->system<engine::InputSystem>().pressedThisFrame()) {
        anyClick = true;
        timeSinceLastClick = 0;
        anyClick = false;
    } else if (timeSinceLastClick > idleSeconds) {
        if (pointertut) pointertut->TraceCurrLine();
        timeSinceLastClick = 0;
    }
}

void TracingBoard::update() {
    if (!game_) return;
    const double dt = world() ? world()->deltaTime() : 0;
    if (pointer) pointer->step(dt);
    if (pointertut) pointertut->step(dt);
    if (ink) ink->Draw();
    countIdle(dt);
}

} // namespace kibo
