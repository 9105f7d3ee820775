/*
 * Decides whether a dragged object has landed in its own container. Contact with that container
 * stores its place and the object's word and sets Check; leaving it clears Check. onDrop reads
 * these stored values, so the contact must come before the drop. A right drop reports to the
 * controller through CheckWin, a wrong one returns to the place stored by SetUpPos.
 */
#include "games/logic/c7/C7Drag.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c7/C7Controller.h"

namespace kibo {
namespace {
// Depth of a dragged object.
constexpr float kDragZ = 15.0f;
// A right drop jumps into the container; a wrong one jumps back.
constexpr float kRightJumpHeight = 5.0f;
constexpr float kRightJumpSeconds = 1.0f;
constexpr float kWrongJumpHeight = 1.0f;
constexpr float kWrongJumpSeconds = 0.5f;
// The placed picture is masked by its container after this wait.
constexpr double kMaskAfterSeconds = 0.2;

struct Pair {
    const char* object;
    const char* container;
};
// The order matters as well as the names: touch uses the index of a pair to pick the word from the
// controller's Sounds.
constexpr Pair kPairs[] = {{"1", "Dustbin"}, {"2", "Box"}, {"3", "Sink"}};
} // namespace

C7Drag::C7Drag() {
    follow = Follow::Centred;
    dragZ = kDragZ;
}

void C7Drag::remapReferences(const engine::Remap& r) {
    DragItem::remapReferences(r);
    r(C7);
}

// An unlisted name gives an empty string, which isOwnContainer treats as no match.
std::string C7Drag::containerOf(const std::string& objectName) {
    for (const Pair& p : kPairs)
        if (objectName == p.object) return p.container;
    return {};
}

void C7Drag::SetUpPos() {
    // Depth is dropped here; the jump back uses z = 0.
    OldPos = transform().position().xy();
}

bool C7Drag::isOwnContainer(const engine::Collider& other) const {
    const engine::GameObject* obj = other.gameObject();
    const std::string own = containerOf(gameObject()->name());
    return obj && !own.empty() && obj->name() == own;
}

void C7Drag::touch(engine::Collider& other) {
    if (!isOwnContainer(other)) return;
    for (size_t i = 0; i < std::size(kPairs); ++i)
        if (gameObject()->name() == kPairs[i].object) {
            // A list shorter than the index gives null, and CheckWin then plays no word but still
            // counts the drop.
            Sound = C7 && i < C7->Sounds.size() ? C7->Sounds[i] : nullptr;
            break;
        }
    PosItem = other.gameObject()->transform().position().xy();
    Check = true;
}

void C7Drag::onContactExit(engine::Collider& other) {
    // Leaving another container is ignored, so an object that touches two keeps its match.
    if (isOwnContainer(other)) Check = false;
}

void C7Drag::onDrop(const DragDrop&) {
    if (!Check) {
        SoundManager::Instance()->PlayInCorrectSound();
        engine::tween::jump(gameObject(), engine::Vec3{OldPos.x, OldPos.y, 0}, kWrongJumpHeight, 1,
                            kWrongJumpSeconds);
        return;
    }
    // Switching the collider off keeps a placed object from being dropped and counted a second
    // time.
    if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(false);
    if (C7) startRoutine(C7->CheckWin(Sound));
    SoundManager::Instance()->PlayCorrectSound();
    engine::tween::jump(gameObject(), engine::Vec3{PosItem.x, PosItem.y, 0}, kRightJumpHeight, 1,
                        kRightJumpSeconds);
    startRoutine(enableMask());
}

engine::Routine C7Drag::enableMask() {
    // The mask comes 0.2 s into the jump of 1 s, while the object is still moving.
    co_await engine::wait(kMaskAfterSeconds);
    if (auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>())
        sprite->setMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
}

} // namespace kibo
