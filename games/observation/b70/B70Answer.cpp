#include "games/observation/b70/B70Answer.h"

#include <algorithm>
#include <cmath>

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

void B70Answer::setColliderEnabled(bool on) {
    if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(on);
}

void B70Answer::fitColliderToCells() {
    auto* box = gameObject()->getComponent<engine::BoxCollider>();
    if (!box) return;
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const auto& child : gameObject()->children()) {
        const engine::Transform& t = child->transform();
        engine::Rect r{-0.5f, -0.5f, 1, 1};
        if (auto* sprite = child->getComponent<engine::SpriteRenderer>(); sprite && sprite->hasSprite())
            r = sprite->localRect();
        const engine::Vec3 s = t.localScale();
        const engine::Vec3 p = t.localPosition();
        const float x0 = p.x + r.x * s.x, x1 = p.x + (r.x + r.width) * s.x;
        const float y0 = p.y + r.y * s.y, y1 = p.y + (r.y + r.height) * s.y;
        if (!any) {
            minX = std::min(x0, x1), maxX = std::max(x0, x1), minY = std::min(y0, y1),
            maxY = std::max(y0, y1);
            any = true;
        } else {
            minX = std::min({minX, x0, x1}), maxX = std::max({maxX, x0, x1});
            minY = std::min({minY, y0, y1}), maxY = std::max({maxY, y0, y1});
        }
    }
    box->setSize(any ? engine::Vec2{maxX - minX, maxY - minY} : engine::Vec2{0, 0});
    box->setOffset(any ? engine::Vec2{(minX + maxX) / 2, (minY + maxY) / 2} : engine::Vec2{0, 0});
}

void B70Answer::onPointerDown(const engine::PointerEvent& e) {
    oldPos = e.world.xy();
}

void B70Answer::onPointerDrag(const engine::PointerEvent& e) {
    const engine::Vec2 p = e.world.xy();
    if (!isDrag && std::abs(p.x - oldPos.x) > kDragStartDistance &&
        std::abs(p.y - oldPos.y) > kDragStartDistance)
        isDrag = true;
    if (isDrag) transform().setPosition({p.x, p.y, kDragDepth});
}

void B70Answer::onPointerUp(const engine::PointerEvent&) {
    setColliderEnabled(false);
    if (!isDrag) {
        startRoutine(CheckClick());
        return;
    }
    isDrag = false;
    const engine::GameObject* parent = gameObject()->parent();
    const engine::GameObject* board = parent ? parent->findChild("Board") : nullptr;
    const bool onBoard =
        board && (transform().position().xy() - board->transform().position().xy()).length() < kFitDistance;
    startRoutine(onBoard && isAnswer ? Correct() : Wrong());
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
    engine::tween::move(gameObject(), defaultPos, duration);
    co_await engine::wait(duration);
    setColliderEnabled(true);
}

} // namespace kibo
