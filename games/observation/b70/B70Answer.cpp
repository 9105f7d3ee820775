#include "games/observation/b70/B70Answer.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b70/B70GameController.h"

namespace kibo {
namespace {
// A drag begins once the pointer is this far from the press on both axes at once (a move along one axis
// alone stays a tap).
constexpr float kDragStartDistance = 0.2f;
// A dragged piece counts as fitted when its cells land nearer than this to the hole's cells (x and y, centre
// to centre).
constexpr float kFitDistance = 2.0f;
// Depth of a piece while it follows the finger.
constexpr float kDragDepth = -5.0f;
// A tap is judged after this pause.
constexpr double kTapVerdictSeconds = 0.1;
// The right piece shrinks away, and the hole's cells grow back, in this time.
constexpr float kFitSeconds = 0.5f;
} // namespace

B70Answer::B70Answer() {
    dragStart = DragStart::bothAxesBeyond(kDragStartDistance);
    follow = Follow::Centred;
    dragZ = kDragDepth;
}

void B70Answer::setColliderEnabled(bool on) {
    if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(on);
}

void B70Answer::fitColliderToCells() {
    auto* box = gameObject()->getComponent<engine::BoxCollider>();
    if (!box) return;
    constexpr float kNone = std::numeric_limits<float>::infinity();
    float minX = kNone, minY = kNone, maxX = -kNone, maxY = -kNone;
    for (const auto& cell : gameObject()->children()) {
        engine::Rect r{-0.5f, -0.5f, 1, 1};
        if (auto* sprite = cell->getComponent<engine::SpriteRenderer>(); sprite && sprite->hasSprite())
            r = sprite->localRect();
        const engine::Vec3 s = cell->transform().localScale();
        const engine::Vec3 p = cell->transform().localPosition();
        for (float x : {p.x + r.x * s.x, p.x + (r.x + r.width) * s.x})
            minX = std::min(minX, x), maxX = std::max(maxX, x);
        for (float y : {p.y + r.y * s.y, p.y + (r.y + r.height) * s.y})
            minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    if (minX > maxX) {
        box->setSize({0, 0});
        return;
    }
    box->setSize({maxX - minX, maxY - minY});
    box->setOffset({(minX + maxX) / 2, (minY + maxY) / 2});
}

namespace {
// The centre of the active (or inactive) children of `parent` in world space; none without such a child.
std::optional<engine::Vec2> centreOfCells(const engine::GameObject& parent, bool active) {
    engine::Vec2 sum{0, 0};
    int n = 0;
    for (const auto& cell : parent.children()) {
        if (cell->activeSelf() != active) continue;
        sum = sum + cell->transform().position().xy();
        ++n;
    }
    if (n == 0) return std::nullopt;
    return sum * (1.0f / static_cast<float>(n));
}
} // namespace

bool B70Answer::overTheHole() const {
    // The hole is the board's switched-off cells: judged by where the piece's cells land on it, so the right
    // piece fits into a corner hole as well as into one by the board's centre.
    if (!namedTarget) return false;
    const std::optional<engine::Vec2> hole = centreOfCells(*namedTarget, false);
    const std::optional<engine::Vec2> piece = centreOfCells(*gameObject(), true);
    return hole && piece && (*piece - *hole).length() < kFitDistance;
}

void B70Answer::onTap() {
    setColliderEnabled(false);
    startRoutine(CheckClick());
}

void B70Answer::onDrop(const DragDrop&) {
    setColliderEnabled(false);
    startRoutine(isAnswer && overTheHole() ? Correct() : Wrong());
}

engine::Routine B70Answer::CheckClick() {
    co_await engine::wait(kTapVerdictSeconds);
    if (isAnswer) {
        co_await Correct();
    } else {
        setColliderEnabled(true);
        co_await Wrong();
    }
}

engine::Routine B70Answer::Correct() {
    SoundManager::Instance()->PlayCorrectSound();
    engine::tween::scale(gameObject(), engine::Vec3{0, 0, 1}, kFitSeconds);
    const engine::GameObject* parent = gameObject()->parent();
    if (engine::GameObject* board = parent ? parent->findChild("Board") : nullptr) {
        // Read the cells' size before any hole cell is touched: the first child may be one of them.
        const engine::Vec3 cellScale =
            board->child(0) ? board->child(0)->transform().localScale() : engine::Vec3{1, 1, 1};
        for (const auto& cell : board->children()) {
            if (cell->activeSelf()) continue;
            cell->transform().setLocalScale({0, 0, 1});
            cell->setActive(true);
            engine::tween::scale(cell.get(), cellScale, kFitSeconds);
        }
    }
    co_await engine::wait(duration);
    if (controller) startRoutine(controller->DoneGame());
}

engine::Routine B70Answer::Wrong() {
    SoundManager::Instance()->PlayInCorrectSound();
    goBack(duration);
    co_await engine::wait(duration);
    setColliderEnabled(true);
}

} // namespace kibo
