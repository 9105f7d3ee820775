/*
 * Handles the moves of one loose shoe: parking below its place, jumping in, and passing its
 * release to the controller for judgement. SetOlPos has to run before Effect, because the jump
 * ends at restPlace(), which is built from the oldPos saved there.
 */
#include "games/observation/b64/B64DragObj.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "games/observation/b64/B64Controller.h"

namespace kibo {
namespace {
// A parked shoe waits this far below its place, drawn at kParkedOrder.
constexpr float kParkedDrop = 5;
constexpr int kParkedOrder = 3;
// The arrival: drawn at kArrivingOrder, a jump of this height and time, then at rest at kRestOrder.
constexpr int kArrivingOrder = 5;
constexpr float kArrivalHeight = 2;
constexpr float kArrivalSeconds = 0.75f;
constexpr int kRestOrder = 1;
constexpr int kJumps = 1;
} // namespace

B64DragObj::B64DragObj() {
    follow = Follow::Centred;
    dragZ = 0.0f;
}

void B64DragObj::setDrawingOrder(int order) {
    if (auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>()) sprite->setSortingOrder(order);
}

void B64DragObj::setColliderEnabled(bool on) {
    if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(on);
}

void B64DragObj::SetOlPos() {
    setDrawingOrder(kParkedOrder);
    setColliderEnabled(false);
    const engine::Vec3 at = transform().position();
    oldPos = at.xy();
    // restPlace() reads oldPos, so this must follow the assignment above; in the other order home
    // would hold the previous place.
    home = restPlace();
    transform().setPosition({at.x, at.y - kParkedDrop, 0});
}

engine::Routine B64DragObj::Effect() {
    setDrawingOrder(kArrivingOrder);
    engine::tween::jump(gameObject(), restPlace(), kArrivalHeight, kJumps, kArrivalSeconds)
        .ease(engine::Ease::InSine);
    // The wait is as long as the jump, so the collider comes on at the landing and not in mid-air.
    co_await engine::wait(kArrivalSeconds);
    setColliderEnabled(true);
    setDrawingOrder(kRestOrder);
}

// Without a B64 object, or a controller on it, no release routine starts.
void B64DragObj::onDrop(const DragDrop&) {
    auto* controller = B64 ? B64->getComponent<B64Controller>() : nullptr;
    if (controller) controller->startRoutine(controller->Release(engine::Ref<B64DragObj>(this)));
}

} // namespace kibo
