/*
 * Moves one topping through its life: it follows the pointer until let go, then either stays on
 * the pizza or flies back to its jar and is destroyed. Contacts keep isInPizza current, and
 * release() reads it to choose between the two. The controller counted the topping when it left
 * the jar, so a miss has to take that count back.
 */
#include "games/math/d20/D20Food.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d20/D20GameController.h"
#include "games/math/d20/D20Jar.h"

namespace kibo {
namespace {
constexpr float kCarriedZ = -5;
constexpr float kHomeSpeed = 50;
constexpr float kHomeReach = 0.1f;
} // namespace

void D20Food::remapReferences(const engine::Remap& r) {
    r(jar);
}

void D20Food::touch(engine::Collider& other, bool on) {
    if (other.gameObject() && other.gameObject()->name() == "Pizza") isInPizza = on;
}

void D20Food::update() {
    if (!pickking) return;
    const auto& input = world()->system<engine::InputSystem>();
    const engine::Vec3 p = input.worldPosition();
    transform().setPosition({p.x, p.y, kCarriedZ});
    // Not being held also counts as a release, so a topping does not stay stuck to the pointer if
    // the release frame was missed.
    if (input.releasedThisFrame() || !input.held()) release();
}

// Only a topping already parented to the pizza can be picked up again. It is still counted from
// its first taking, so lifting it changes no count.
void D20Food::onPointerDown(const engine::PointerEvent&) {
    D20GameController* controller = jar ? jar->controller.get() : nullptr;
    if (pickking || returning || !controller || gameObject()->parent() != controller->pizza.get()) return;
    controller->touched();
    controller->haveOne = false;
    pickking = true;
}

void D20Food::release() {
    pickking = false;
    D20GameController* controller = jar ? jar->controller.get() : nullptr;
    if (!controller) return;
    controller->haveOne = false;
    if (isInPizza) {
        controller->placeOnPizza(*this);
        return;
    }
    SoundManager::Instance()->PlayInCorrectSound();
    if (auto* counted = controller->orderOf(jar->type)) --counted->currentfood;
    // On its way home it can be caught neither by a tap nor by the pizza.
    returning = true;
    if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(false);
    startRoutine(PlaceWrong());
}

engine::Routine D20Food::PlaceWrong() {
    while (jar) {
        const engine::Vec3 at = transform().position();
        const engine::Vec3 home = jar->transform().position();
        const engine::Vec2 d = home.xy() - at.xy();
        const float left = d.length();
        if (left <= kHomeReach) break;
        const float step = kHomeSpeed * static_cast<float>(world()->deltaTime());
        // With 5 units left and a 0.02 s frame the step is 1, a fifth of the way; a step longer
        // than the rest lands exactly on the jar instead of overshooting.
        const engine::Vec2 next = step >= left ? home.xy() : at.xy() + d * (step / left);
        transform().setPosition({next.x, next.y, at.z});
        co_await engine::nextFrame();
    }
    world()->destroy(gameObject());
}

} // namespace kibo
