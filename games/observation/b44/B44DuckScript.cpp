/*
 * Runs one duck's life between swimming, being dragged, hopping back and sitting in a pen. The
 * duck is the child that takes the touch, but its unit is what swims, hops and changes parent, so
 * a drag's movement is passed to the unit and the duck is set back to its origin. Taps and drops
 * both end in release, which either places the duck, raises the controller's counts and calls
 * Check, or sends it back to resetPoint.
 */
#include "games/observation/b44/B44DuckScript.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b44/B44GameController.h"
#include "games/observation/b44/B44Swimmer.h"

namespace kibo {
namespace {
// Depth of a dragged duck.
constexpr float kDragDepth = -2.0f;
// A drop counts for the pen within this distance on each axis.
constexpr float kPenReach = 2.0f;
// The controller's win total is twice its own kPenPlaces; with fewer places here that total could
// not be reached.
constexpr int kPenPlaces = 4;
// The hop into the pen, and the hop back.
constexpr float kHopInHeight = 0.5f;
constexpr float kHopInSeconds = 0.5f;
constexpr float kHopBackHeight = 2.0f;
constexpr float kHopBackSeconds = 1.0f;
constexpr double kNameAfterSeconds = 1.0;
// Free swimmers past this world x leave the screen.
constexpr float kRetireX = -9.0f;
} // namespace

B44DuckScript::B44DuckScript() {
    dragStart = DragStart::anyMovement();
    follow = Follow::Centred;
    dragZ = kDragDepth;
}

void B44DuckScript::remapReferences(const engine::Remap& r) {
    DragItem::remapReferences(r);
    r(rightPos);
    r(controller);
}

B44Swimmer* B44DuckScript::swimmer() const {
    engine::GameObject* u = unit();
    return u ? u->getComponent<B44Swimmer>() : nullptr;
}

// Clears what an earlier use of the unit may have left behind: a set placed_ would refuse presses,
// and a disabled collider or a stopped swimmer would stay that way.
void B44DuckScript::reset() {
    placed_ = false;
    hopping_ = false;
    transform().setLocalPosition({0, 0, 0});
    if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(true);
    if (B44Swimmer* s = swimmer()) s->swimming = true;
}

void B44DuckScript::update() {
    B44Swimmer* s = swimmer();
    if (!s || !s->swimming || isPressed() || placed_ || hopping_) return;
    if (transform().position().x < kRetireX) unit()->setActive(false);
}

void B44DuckScript::lateUpdate() {
    if (isDragging()) unitToDuck();
}

void B44DuckScript::unitToDuck() {
    engine::GameObject* u = unit();
    if (!u) return;
    // The position is read before the unit moves, because the duck is its child and would be
    // carried along. With the unit at x 1 and the duck dragged to x 3, the unit goes to 3 and the
    // duck's local x back to 0, so nothing jumps on screen.
    const engine::Vec3 at = transform().position();
    u->transform().setPosition(at);
    transform().setLocalPosition({0, 0, 0});
}

engine::Vec3 B44DuckScript::getMousePos() const {
    engine::World* w = world();
    return w ? w->system<engine::InputSystem>().worldPosition() : engine::Vec3{};
}

bool B44DuckScript::CheckDuck(int idNum) const {
    if (!controller) return false;
    return (idNum == 1 ? controller->trueDuck1Count : controller->trueDuck2Count) < kPenPlaces;
}

void B44DuckScript::SetupResetPoint() {
    if (engine::GameObject* u = unit()) resetPoint = u->transform().localPosition();
}

void B44DuckScript::onPress() {
    if (controller) SoundManager::Instance()->PlayEffect(controller->clipSelectDuck);
    if (B44Swimmer* s = swimmer()) s->swimming = false;
}

void B44DuckScript::onDragStart() {
    // The drag takes the duck from its hop.
    engine::tween::kill(unit(), engine::tween::Channel::Position);
    hopping_ = false;
}

void B44DuckScript::release() {
    // Moves the unit to the drop point first, so that either hop starts from where the finger let
    // go.
    unitToDuck();
    if (!controller) return;
    int& count = id == 1 ? controller->trueDuck1Count : controller->trueDuck2Count;
    SoundManager* sound = SoundManager::Instance();
    // A full pen turns the duck away wherever it was dropped. Past this check count is at most 3,
    // a valid place index.
    if (count > kPenPlaces - 1) {
        hopBack();
        sound->PlayEffect(controller->clipDuckBack);
        engine::Log::info("False");
        return;
    }
    const engine::Vec3 at = transform().position();
    engine::GameObject* pen = rightPos.get();
    // With no pen the target lies so far off that the reach test fails and the duck hops back.
    const engine::Vec3 penAt = pen ? pen->transform().position() : engine::Vec3{1e9f, 1e9f, 0};
    // For a pen at (5, 0) a drop at (6.5, -1) counts, but one at (7, 0) does not, as the limit
    // itself is outside.
    if (std::fabs(at.x - penAt.x) < kPenReach && std::fabs(at.y - penAt.y) < kPenReach && pen->child(count)) {
        engine::Log::info("True");
        sound->PlayCorrectSound();
        // The place is read before count goes up: with two ducks already in, count is 2 and this
        // one takes child 2, the third place.
        rightDuck = pen->child(count)->transform().localPosition();
        ++count;
        startRoutine(delaySound());
        if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(false);
        placed_ = true;
        controller->trueDuckCount += 1;
        // The hop is made in the pen's space, so a pen still sliding carries the duck with it.
        unit()->setParent(pen, true);
        engine::tween::jump(unit(), rightDuck, kHopInHeight, 1, kHopInSeconds)
            .local()
            .ease(engine::Ease::Flash);
        controller->Check();
        return;
    }
    hopBack();
    engine::Log::info("False");
    sound->PlayEffect(controller->clipDuckBack);
}

void B44DuckScript::hopBack() {
    hopping_ = true;
    // The hop lasts a second, and the duck may be gone when it ends; the Ref lets the callback
    // notice that.
    engine::Ref<B44DuckScript> self(this);
    engine::tween::jump(unit(), resetPoint, kHopBackHeight, 1, kHopBackSeconds)
        .local()
        .ease(engine::Ease::Flash)
        .onComplete([self] {
            if (!self) return;
            // Back where it appeared, it swims on.
            self->hopping_ = false;
            if (B44Swimmer* s = self->swimmer()) s->swimming = true;
        });
}

engine::Routine B44DuckScript::delaySound() {
    co_await engine::wait(kNameAfterSeconds);
    if (controller) SoundManager::Instance()->PlayEffect(id == 1 ? controller->clip1 : controller->clip2);
}

} // namespace kibo
