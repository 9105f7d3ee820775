#include "games/logic/c35/C35Drag.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c35/C35Controller.h"

namespace kibo {
namespace {
// The finger lets go on the "?" when nearer than this to its cell, in x and in y.
constexpr float kDropTolerance = 0.4f;
// Drawing orders of the frame, the panel and the picture while dragged, and at rest.
constexpr int kDraggedOrders[] = {9, 10, 100};
constexpr int kRestOrders[] = {5, 6, 8};
// The right card settles onto the cell while its frame fades, in this time; the effect then shows this long.
constexpr float kSettleSeconds = 0.2f;
constexpr double kEffectSeconds = 2.0;
// A wrong card flies home in this time.
constexpr float kHomeSeconds = 0.5f;
constexpr engine::Color kTransparentWhite{1, 1, 1, 0};

engine::SpriteRenderer* spriteOf(engine::GameObject* obj) {
    return obj ? obj->getComponent<engine::SpriteRenderer>() : nullptr;
}
} // namespace

C35Drag::C35Drag() {
    dragStart = DragStart::anyMovement();
    follow = Follow::Centred;
    dragZ = 0.0f;
}

void C35Drag::dealTo(engine::Vec3 place, float seconds) {
    OldPos = place.xy();
    home = place;
    dealt = true;
    engine::tween::move(gameObject(), place, seconds);
}

bool C35Drag::acceptsPress() const {
    // A card not dealt yet has no place to go back to.
    return dealt && C35 && !C35->isWon();
}

void C35Drag::setOrders(int frame, int panel, int picture) {
    engine::GameObject* obj = gameObject();
    if (auto* r = spriteOf(obj->child(0))) r->setSortingOrder(frame);
    if (auto* r = spriteOf(obj->child(1))) r->setSortingOrder(panel);
    if (auto* r = spriteOf(obj->child(1) ? obj->child(1)->child(0) : nullptr)) r->setSortingOrder(picture);
}

void C35Drag::onDragStart() {
    setOrders(kDraggedOrders[0], kDraggedOrders[1], kDraggedOrders[2]);
}

void C35Drag::onDrop(const DragDrop& drop) {
    const engine::GameObject* cell = C35->RandPos.get();
    const engine::Vec3 at = cell ? cell->transform().position() : engine::Vec3{};
    const bool onCell = cell && std::abs(drop.pointer.x - at.x) < kDropTolerance &&
                        std::abs(drop.pointer.y - at.y) < kDropTolerance;
    if (onCell && gameObject()->name() == cell->name() && C35->takeWin()) {
        SoundManager::Instance()->PlayCorrectSound();
        startRoutine(WinGame());
        return;
    }
    startRoutine(InCorrect());
}

engine::Routine C35Drag::WinGame() {
    engine::GameObject* cell = C35->RandPos.get();
    if (auto* frame = spriteOf(gameObject()->child(0)))
        engine::tween::color(frame, kTransparentWhite, kSettleSeconds);
    engine::tween::move(gameObject(), cell->transform().position(), kSettleSeconds);
    cell->setActive(false);
    for (const auto& card : C35->DragGame)
        if (auto* c = card ? card->getComponent<engine::Collider>() : nullptr) c->setEnabled(false);
    co_await engine::wait(kSettleSeconds);
    if (Effect) {
        Effect->transform().setPosition(transform().position());
        Effect->setActive(true);
    }
    co_await engine::wait(kEffectSeconds);
    engine::destroy(Effect.get());
    C35->endGame();
}

engine::Routine C35Drag::InCorrect() {
    SoundManager::Instance()->PlayInCorrectSound();
    engine::tween::move(gameObject(), {OldPos.x, OldPos.y, 0}, kHomeSeconds);
    co_await engine::wait(kHomeSeconds);
    setOrders(kRestOrders[0], kRestOrders[1], kRestOrders[2]);
}

} // namespace kibo
