/*
 * Picks a random line through the example grid, grows it on screen and follows the child's copy on
 * the play grid. SetupGameData checks the level first, then SetupGame starts play through
 * StartTheGame, which leaves the expected dot numbers in indexTrueList. Dots report to Touched,
 * which extends the copy and checks for the end, while update keeps the line at the pointer and
 * handles release. A copy with a right start survives a release and can be continued, but one with
 * a wrong start is cleared.
 */
#include "games/memory/a9/A9GameController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "framework/games/LevelGuard.h"
#include "framework/sound/SoundManager.h"
#include "games/memory/a9/A9DotScript.h"

namespace kibo {
namespace {
// A dot lies on a segment when going through it is longer by less than this.
constexpr float kOnSegment = 0.1f;
// A growing segment is done when its tip is this near its end (squared).
constexpr float kTipReached = 1e-10f;
// The end report follows the completed copy by this much.
constexpr double kEndAfterCopySeconds = 2.0;

// Drops z and uses grid-local positions, so the segment test works in the plane of the grid.
engine::Vec3 flat(const engine::GameObject& dot) {
    const engine::Vec3 p = dot.transform().localPosition();
    return {p.x, p.y, 0};
}

float length(engine::Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
} // namespace

void A9GameController::remapReferences(const engine::Remap& r) {
    r(points);
    r(lineXample);
    r(linePlay);
    r(dotsXample);
    r(dotsPlay);
}

void A9GameController::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

void A9GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const A9CustomData* record = levelRecord<A9CustomData>(data.get(), level);
    // StartTheGame uses the lines and the example dots unchecked, so a level that lacks them is
    // turned away here.
    if (!record || record->index < 1 || !dotsXample || !dotsPlay || !lineXample || !linePlay) {
        flow_.cannotPlay("A9: the level cannot be played: the example line needs at least one dot");
        return;
    }
    flow_.ready();
}

void A9GameController::SetupGame(int level) {
    if (flow_.endIfCannotPlay()) return;
    StartTheGame(level);
}

// A detour through C adds no length when C lies on the segment. With A (0, 0) and B (3.4, 0), C
// (1.7, 0) gives 1.7 + 1.7 - 3.4 = 0, but C (1.7, 1.7) gives about 1.41 and is not between.
bool A9GameController::IsCBetweenAB(engine::Vec3 A, engine::Vec3 B, engine::Vec3 C) {
    return std::fabs(length(C - A) + length(B - C) - length(B - A)) < kOnSegment;
}

void A9GameController::StartTheGame(int level) {
    const A9CustomData* record = levelRecord<A9CustomData>(data.get(), level);
    pointCount = record ? record->index : 0;
    lineXample->SetupLine({});
    linePlay->SetupLine({});
    points.clear();
    indexTrueList.clear();
    isPlaying = true;
    pointRight = 0;
    std::vector<engine::GameObject*> candidates;
    for (const auto& child : dotsXample->children())
        candidates.push_back(child.get());
    // The picking stops when the candidates run out: the line is then shorter than the record asks.
    for (int n = 0; n < pointCount && !candidates.empty(); ++n) {
        const size_t pick = static_cast<size_t>(flow_.ran.index(static_cast<int>(candidates.size())));
        engine::GameObject* dot = candidates[pick];
        points.emplace_back(dot);
        if (auto* script = dot->getComponent<A9DotScript>()) indexTrueList.push_back(script->index);
        // Removing the picked dot keeps it from being drawn twice.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        if (points.size() < 2) continue;
        const engine::Vec3 A = flat(*dot);
        const engine::Vec3 B = flat(*points[points.size() - 2]);
        // Dots the new segment runs across are dropped for the rest of the line. Going from dot 0
        // to dot 2 on one row removes dot 1.
        std::erase_if(candidates, [&](engine::GameObject* c) { return IsCBetweenAB(A, B, flat(*c)); });
    }
    lineXample->SetupLine(points);
    // AnimateLine overwrites the renderer's vertices, so the finished shape is saved first.
    linePoints = lineXample->lr->positions();
    pointsCount = static_cast<int>(linePoints.size());
    startRoutine(AnimateLine());
}

// Each segment gets duration / pointsCount: with 4 dots and 3 s that is 0.75 s, so the three
// segments take 2.25 s.
engine::Routine A9GameController::AnimateLine() {
    engine::LineRenderer* line = lineXample ? lineXample->lr.get() : nullptr;
    if (!line || pointsCount < 2) co_return;
    const double segment = lineAnimationDuration / pointsCount;
    for (int i = 0; i + 1 < pointsCount; ++i) {
        const double start = world()->time();
        const engine::Vec3 from = linePoints[static_cast<size_t>(i)];
        const engine::Vec3 to = linePoints[static_cast<size_t>(i + 1)];
        while (true) {
            const float t = static_cast<float>(std::clamp((world()->time() - start) / segment, 0.0, 1.0));
            const engine::Vec3 tip = from + (to - from) * t;
            // Vertices not yet reached travel with the tip, which keeps the rest of the line
            // hidden.
            for (int v = i + 1; v < pointsCount; ++v)
                line->setPosition(v, tip);
            const engine::Vec3 d = to - tip;
            if (d.x * d.x + d.y * d.y + d.z * d.z < kTipReached) break;
            co_await engine::nextFrame();
        }
    }
}

bool A9GameController::Check(int index) const {
    return pointRight < static_cast<int>(indexTrueList.size()) &&
           indexTrueList[static_cast<size_t>(pointRight)] == index;
}

// Being over a dot counts only while the pointer is held. After a right start, wrong dots are
// ignored. A wrong first dot sets isPlayingFalse, and further dots then join the line freely,
// without moving pointRight, until release.
void A9GameController::Touched(A9DotScript& dot) {
    engine::World* w = world();
    if (dot.isSelected || !isPlaying || !w || !w->system<engine::InputSystem>().held()) return;
    if (Check(dot.index)) {
        select(dot);
        if (!isPlayingFalse) ++pointRight;
    } else if (pointRight == 0) {
        isPlayingFalse = true;
        select(dot);
    }
    CheckEndGame();
}

void A9GameController::select(A9DotScript& dot) {
    dot.isSelected = true;
    linePlay->points.emplace_back(dot.gameObject());
    linePlay->SetupLine();
    indexPlayingList.push_back(dot.index);
}

void A9GameController::Reset() {
    // The line's points tell which dots to free, so this must run before they are cleared.
    // pointRight needs no reset, as it stays 0 throughout a wrong start.
    for (auto& p : linePlay->points)
        if (p)
            if (auto* script = p->getComponent<A9DotScript>()) script->isSelected = false;
    isPlayingFalse = false;
    indexPlayingList.clear();
    linePlay->points.clear();
    linePlay->SetupLine();
}

void A9GameController::CheckEndGame() {
    if (indexTrueList.empty() || indexPlayingList.empty()) return;
    // First number and length are enough: after a right start Touched adds dots in example order
    // alone, and a wrong start differs in its first number.
    if (indexTrueList.front() != indexPlayingList.front() || indexTrueList.size() != indexPlayingList.size())
        return;
    startRoutine(DoneGame());
    SoundManager::Instance()->PlayCorrectSound();
    engine::Log::info("Doneeeee");
    // Stops update and Touched, so the end is not started again.
    isPlaying = false;
}

engine::Routine A9GameController::DoneGame() {
    return flow_.endAfter(kEndAfterCopySeconds);
}

void A9GameController::update() {
    engine::World* w = world();
    if (!isPlaying || !w) return;
    engine::InputSystem& input = w->system<engine::InputSystem>();
    linePlay->UpdateMousePos(input.worldPosition());
    if (input.releasedThisFrame()) {
        if (isPlayingFalse) Reset();
        SoundManager::Instance()->PlayEffect(clipUnTouch);
    }
    if (input.pressedThisFrame()) SoundManager::Instance()->PlayEffect(clipTouch);
}

} // namespace kibo
