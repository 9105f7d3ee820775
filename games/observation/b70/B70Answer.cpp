#include "games/observation/b70/B70Answer.h"

#include <algorithm>
#include <limits>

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
// A dragged piece counts as fitted when it lands nearer than this to the board's centre (x and y).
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

void B70Answer::onTap() {
    setColliderEnabled(false);
    startRoutine(CheckClick());
}

void B70Answer::onDrop(const DragDrop& drop) {
    setColliderEnabled(false);
    startRoutine(drop.namedDistance < kFitDistance && isAnswer ? Correct() : Wrong());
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
