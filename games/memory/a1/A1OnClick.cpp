#include "games/memory/a1/A1OnClick.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/memory/a1/CardMemoryController.h"

namespace kibo {
namespace {
// A card is edge-on at this turn, and flat at rest.
constexpr engine::Vec3 kEdgeOn{0, 90, 0};
constexpr engine::Vec3 kFlat{0, 0, 0};
// Every half turn of the card takes this long.
constexpr float kHalfTurnSeconds = 0.3f;
// Preview: how long the face stays open, and the pause after the face starts its turn down.
constexpr double kPreviewOpenSeconds = 2.3;
constexpr double kTurnDownPauseSeconds = 0.2;
// A found card keeps taking no tap for this long after it opened, then gives the lock back.
constexpr double kFoundSettleSeconds = 0.5;
// An empty face stays open this long after the wrong sound.
constexpr double kWrongOpenSeconds = 1.3;

void turn(engine::GameObject* part, engine::Vec3 to) {
    if (part) engine::tween::rotate(part, to, kHalfTurnSeconds).local();
}

void show(engine::GameObject* part, bool shown) {
    if (part) part->setActive(shown);
}
} // namespace

void A1OnClick::remapReferences(const engine::Remap& r) {
    r(A1);
}

void A1OnClick::start() {
    engine::GameObject* container = gameObject()->parent();
    A1 = container ? container->parent() : nullptr;
    if (CardMemoryController* c = controller()) c->Check = true;
}

CardMemoryController* A1OnClick::controller() const {
    return A1 ? A1->getComponent<CardMemoryController>() : nullptr;
}

bool A1OnClick::CheckItem(engine::GameObject* f) const {
    engine::GameObject* holder = f ? f->child(0) : nullptr;
    return holder && holder->activeSelf();
}

bool A1OnClick::acceptsTap() const {
    const CardMemoryController* c = controller();
    return c && c->Check && !c->hasEnded() && !previewing_ && face() && !face()->activeSelf();
}

void A1OnClick::onTap() {
    controller()->Check = false;
    startRoutine(Flip());
}

engine::Routine A1OnClick::turnFaceUp() {
    engine::GameObject* f = face();
    engine::GameObject* b = back();
    turn(b, kEdgeOn);
    turn(f, kEdgeOn);
    co_await engine::wait(kHalfTurnSeconds);
    show(f, true);
    show(b, false);
    turn(f, kFlat);
}

engine::Routine A1OnClick::turnFaceDown() {
    engine::GameObject* f = face();
    engine::GameObject* b = back();
    turn(f, kEdgeOn);
    co_await engine::wait(kTurnDownPauseSeconds);
    show(f, false);
    show(b, true);
    turn(b, kFlat);
    turn(f, kFlat);
    co_await engine::wait(kHalfTurnSeconds);
}

engine::Routine A1OnClick::CreateEffect() {
    previewing_ = true;
    co_await turnFaceUp();
    co_await engine::wait(kPreviewOpenSeconds);
    co_await turnFaceDown();
    co_await engine::nextFrame();
    previewing_ = false;
}

engine::Routine A1OnClick::Flip() {
    co_await turnFaceUp();
    CardMemoryController* c = controller();
    if (CheckItem(face())) {
        SoundManager::Instance()->PlayCorrectSound();
        if (c) startRoutine(c->CheckWin());
        co_await engine::wait(kFoundSettleSeconds);
        if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(false);
        co_await engine::nextFrame();
    } else {
        SoundManager::Instance()->PlayInCorrectSound();
        co_await engine::wait(kWrongOpenSeconds);
        co_await turnFaceDown();
    }
    if (c) c->Check = true;
}

} // namespace kibo
