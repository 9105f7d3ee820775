/*
 * Moves one fruit through its life: the fall onto the cloth, the drag, and the landing in the bag
 * or the jump back. The controller fills in the bag, the rest position and itself before it calls
 * fall(); the fruit then reports drags and landings back to it.
 */
#include "games/math/d18/D18Fruit.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d18/D18GameController.h"

namespace kibo {
namespace {
constexpr float kDragZ = -2;
// A fruit counts as dropped in the bag closer than this (x and y) to the bag's position.
constexpr float kDropDistance = 1.1f;
// It lands this much behind the bag.
constexpr float kInBagZ = 0.5f;
} // namespace

D18Fruit::D18Fruit() {
    follow = Follow::Centred;
    dragZ = kDragZ;
}

void D18Fruit::remapReferences(const engine::Remap& r) {
    DragItem::remapReferences(r);
    r(controller);
    r(correctBag);
}

void D18Fruit::fall() {
    engine::tween::jump(gameObject(), defaultPos, jumpPower / 3, 0, 3 * duration).ease(engine::Ease::Linear);
}

// A fruit can be taken once the right bag was tapped, and no more after it has landed.
bool D18Fruit::acceptsPress() const {
    return controller && controller->fruitsOpen() && !inBag;
}

void D18Fruit::onDragStart() {
    isDragging = true;
}

void D18Fruit::update() {
    if (isDragging && controller) controller->dragging();
}

void D18Fruit::onDrop(const DragDrop& drop) {
    // Cleared first, so update() stops postponing the hint on either outcome.
    isDragging = false;
    if (correctBag && drop.namedDistance < kDropDistance) {
        // Set before landed() runs, so the hint no longer picks this fruit. The test above is
        // strict: a distance of 1.0 lands, 1.1 does not.
        inBag = true;
        if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(false);
        SoundManager::Instance()->PlayCorrectSound();
        engine::Vec3 to = correctBag->transform().position();
        to.z += kInBagZ;
        engine::tween::jump(gameObject(), to, jumpPower, 1, duration).ease(engine::Ease::Flash);
        if (controller) controller->landed(*this);
        return;
    }
    SoundManager::Instance()->PlayInCorrectSound();
    engine::tween::jump(gameObject(), defaultPos, jumpPower, 0, duration).ease(engine::Ease::Flash);
}

} // namespace kibo
