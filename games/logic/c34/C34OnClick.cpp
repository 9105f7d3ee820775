#include "games/logic/c34/C34OnClick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c34/C34Controller.h"

namespace kibo {
namespace {
// A touch becomes a drag past this distance from where it began, in x or in y.
constexpr float kDragThreshold = 0.5f;
// A right drop counts within this distance of the gap, in x and in y.
constexpr float kDropTolerance = 0.5f;
// The piece turns upright to the gap (or back to rest) in this time.
constexpr float kTurnSeconds = 1.0f;
// Resting turn of a piece, and of its picture within it.
constexpr float kRestTurn = -110.0f;
constexpr float kRestPictureTurn = 110.0f;
// Drawing orders of the piece and its picture while moved, and at rest.
constexpr int kMovedOrder = 5;
constexpr int kMovedPictureOrder = 6;
constexpr int kRestOrder = 1;
constexpr int kRestPictureOrder = 3;
// A right drop snaps onto the gap; the end report follows it by this much.
constexpr float kSnapSeconds = 0.1f;
constexpr double kEndAfterDropSeconds = 2.0;
// The other pieces fade out in this time.
constexpr float kFadeSeconds = 1.0f;
// A wrong drag goes home after a short pause.
constexpr double kBeforeHomeSeconds = 0.1;
constexpr float kHomeSeconds = 1.0f;
// The right tap: a pause, the flight into the gap, and the end 3 s after it took off.
constexpr double kBeforeFlightSeconds = 1.0;
constexpr float kFlightSeconds = 1.0f;
constexpr double kEndAfterFlightSeconds = 3.0;
// A wrong tap's piece returns in this time.
constexpr float kWrongTapHomeSeconds = 0.1f;
constexpr engine::Color kTransparentWhite{1, 1, 1, 0};

engine::SpriteRenderer* spriteOf(engine::GameObject* obj) {
    return obj ? obj->getComponent<engine::SpriteRenderer>() : nullptr;
}
} // namespace

C34OnClick::C34OnClick() {
    dragStart = DragStart::eitherAxisBeyond(kDragThreshold);
    follow = Follow::Centred;
    dragZ = 0.0f;
}

bool C34OnClick::isRight() const {
    const engine::GameObject* picture = gameObject()->child(0);
    const engine::GameObject* gap = C34 && C34->RandGame ? C34->RandGame->child(0) : nullptr;
    return picture && gap && picture->name() == gap->name();
}

bool C34OnClick::acceptsPress() const {
    return C34 && C34->piecesOpen();
}

void C34OnClick::setCollider(bool on) {
    if (auto* c = gameObject()->getComponent<engine::Collider>()) c->setEnabled(on);
}

void C34OnClick::setOrders(int piece, int picture) {
    if (auto* r = spriteOf(gameObject())) r->setSortingOrder(piece);
    if (auto* r = spriteOf(gameObject()->child(0))) r->setSortingOrder(picture);
}

void C34OnClick::onDragStart() {
    engine::GameObject* gap = C34->RandGame.get();
    engine::tween::rotate(gameObject(), gap->transform().rotation(), kTurnSeconds);
    if (engine::GameObject* picture = gameObject()->child(0); picture && gap->child(0))
        engine::tween::rotate(picture, gap->child(0)->transform().rotation(), kTurnSeconds);
    setOrders(kMovedOrder, kMovedPictureOrder);
}

void C34OnClick::onDrop(const DragDrop&) {
    setCollider(false);
    const engine::Vec3 gap = C34->RandGame->transform().position();
    const engine::Vec3 at = transform().position();
    const bool onGap = std::abs(at.x - gap.x) <= kDropTolerance && std::abs(at.y - gap.y) <= kDropTolerance;
    if (onGap && isRight() && C34->takeWin()) {
        SoundManager::Instance()->PlayCorrectSound();
        engine::tween::move(gameObject(), gap, kSnapSeconds);
        startRoutine(DoneDrag());
        return;
    }
    SoundManager::Instance()->PlayInCorrectSound();
    startRoutine(MoveOlsPos());
}

void C34OnClick::onTap() {
    setCollider(false);
    if (isRight() && C34->takeWin()) {
        SoundManager::Instance()->PlayCorrectSound();
        fadeOthers();
        startRoutine(Move());
        return;
    }
    setCollider(true);
    SoundManager::Instance()->PlayInCorrectSound();
    engine::tween::move(gameObject(), {oldPos.x, oldPos.y, 0}, kWrongTapHomeSeconds);
}

void C34OnClick::fadeOthers() {
    const engine::GameObject* picture = gameObject()->child(0);
    for (const auto& piece : C34->Answer) {
        if (!piece) continue;
        const engine::GameObject* other = piece->child(0);
        if (!picture || !other || other->name() != picture->name()) {
            if (auto* r = spriteOf(piece.get())) engine::tween::color(r, kTransparentWhite, kFadeSeconds);
            if (auto* r = spriteOf(piece->child(0))) engine::tween::color(r, kTransparentWhite, kFadeSeconds);
        }
    }
    C34->setPiecesTouchable(false);
}

engine::Routine C34OnClick::DoneDrag() {
    fadeOthers();
    co_await C34->endAfter(kEndAfterDropSeconds);
}

engine::Routine C34OnClick::MoveOlsPos() {
    co_await engine::wait(kBeforeHomeSeconds);
    engine::tween::move(gameObject(), {oldPos.x, oldPos.y, 0}, kHomeSeconds);
    engine::tween::rotate(gameObject(), engine::Vec3{0, 0, kRestTurn}, kTurnSeconds);
    if (engine::GameObject* picture = gameObject()->child(0))
        engine::tween::rotate(picture, engine::Vec3{0, 0, kRestPictureTurn}, kTurnSeconds).local();
    co_await engine::wait(kHomeSeconds);
    setOrders(kRestOrder, kRestPictureOrder);
    setCollider(true);
}

engine::Routine C34OnClick::Move() {
    setOrders(kMovedOrder, kMovedPictureOrder);
    co_await engine::wait(kBeforeFlightSeconds);
    engine::GameObject* gap = C34->RandGame.get();
    engine::tween::move(gameObject(), gap->transform().position(), kFlightSeconds);
    engine::tween::rotate(gameObject(), gap->transform().rotation(), kFlightSeconds);
    if (engine::GameObject* picture = gameObject()->child(0); picture && gap->child(0))
        engine::tween::rotate(picture, gap->child(0)->transform().rotation(), kFlightSeconds);
    co_await C34->endAfter(kEndAfterFlightSeconds);
}

} // namespace kibo
