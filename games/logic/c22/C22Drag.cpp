/*
 * Handles the release of a card: it either takes a free slot or glides home, and the card that
 * fills the last slot starts the judging. The cards share the controller's slot marks, while each
 * card remembers which slot it fills. A wrong order clears both and sends the cards home for
 * another try.
 */
#include "games/logic/c22/C22Drag.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c22/C22Controller.h"

namespace kibo {
namespace {
// A slot takes a card released nearer than this to it, on each axis.
constexpr float kSlotReach = 0.7f;
constexpr float kMoveSeconds = 0.5f;
constexpr double kWrongOrderSeconds = 1.0;
constexpr int kDraggedOrder = 2;
constexpr int kRestingOrder = 1;

// Does nothing for a null object or one without a collider.
void setCollider(engine::GameObject* obj, bool on) {
    if (auto* collider = obj ? obj->getComponent<engine::Collider>() : nullptr) collider->setEnabled(on);
}
} // namespace

C22Drag::C22Drag() {
    follow = Follow::Centred;
    dragZ = 0.0f;
}

C22Controller* C22Drag::controller() const {
    return C22 ? C22->getComponent<C22Controller>() : nullptr;
}

void C22Drag::setOrder(int order) {
    if (auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>()) sprite->setSortingOrder(order);
}

void C22Drag::onDragStart() {
    setOrder(kDraggedOrder);
}

void C22Drag::onDrop(const DragDrop& drop) {
    // The finger's point decides, not the card's own position.
    releaseAt(drop.pointer);
}

void C22Drag::onTap() {
    // A tap counts as a release where the card stands. From its home row that is out of reach of
    // the template's slots, so the card just settles back.
    releaseAt(transform().position().xy());
}

void C22Drag::releaseAt(engine::Vec2 point) {
    C22Controller* game = controller();
    if (!game) return;
    bool taken = false;
    // Slots are tried from the lowest index, so when two free ones are in reach the lower wins.
    for (size_t k = 0; k < game->Collape.size() && k < game->checkItems.size(); ++k) {
        engine::GameObject* slot = game->Collape[k].get();
        if (!slot || game->checkItems[k] != 0) continue;
        const engine::Vec3 at = slot->transform().position();
        // Each axis is tested alone, so the reach is a square: 0.6 off on both axes is taken,
        // exactly 0.7 on one is not.
        if (std::abs(at.x - point.x) >= kSlotReach || std::abs(at.y - point.y) >= kSlotReach) continue;
        // Marked at once, not when the card arrives, so another card released meanwhile cannot
        // take the same slot.
        game->checkItems[k] = 1;
        inSlot = static_cast<int>(k);
        SoundManager::Instance()->PlaySound(game->LenOTrong);
        engine::tween::move(gameObject(), at, kMoveSeconds);
        setOrder(kRestingOrder);
        // A placed card cannot be picked up again unless a wrong order reopens it.
        setCollider(gameObject(), false);
        taken = true;
        break;
    }
    if (!taken) startRoutine(TranpPos());
    // Starts false for an empty list, which would otherwise count as full.
    bool full = !game->checkItems.empty();
    for (int mark : game->checkItems)
        full = full && mark == 1;
    if (full) startRoutine(CheckWin());
}

engine::Routine C22Drag::TranpPos() {
    engine::tween::move(gameObject(), OldPos, kMoveSeconds);
    // The raised order is kept until the move ends, so the returning card passes over the resting
    // ones.
    co_await engine::wait(kMoveSeconds);
    setOrder(kRestingOrder);
}

engine::Routine C22Drag::CheckWin() {
    C22Controller* game = controller();
    if (!game) co_return;
    // Judged by which card fills which slot, not by where the cards stand while they still move.
    bool right = game->Items.size() == game->Collape.size();
    // The list is in picture order, so card k must fill slot k. With card 0 in slot 1 and card 1
    // in slot 0 the first comparison already fails.
    for (size_t k = 0; k < game->Items.size(); ++k) {
        const C22Drag* card = game->Items[k] ? game->Items[k]->getComponent<C22Drag>() : nullptr;
        right = right && card && card->inSlot == static_cast<int>(k);
    }
    if (right) {
        SoundManager::Instance()->PlayCorrectSound();
        engine::Log::info("WinGame");
        // Started on the controller, so the end countdown does not belong to the card dropped
        // last.
        game->startRoutine(game->WinGame());
        co_return;
    }
    // The marks and the disabled colliders stay as they are during this wait, so the finished
    // order remains on view.
    co_await engine::wait(kWrongOrderSeconds);
    SoundManager::Instance()->PlayInCorrectSound();
    for (int& mark : game->checkItems)
        mark = 0;
    for (auto& obj : game->Items) {
        C22Drag* card = obj ? obj->getComponent<C22Drag>() : nullptr;
        if (!card) continue;
        // Cleared along with the marks, or the next judging could read a slot from the previous
        // try.
        card->inSlot = -1;
        engine::tween::move(obj.get(), card->OldPos, kMoveSeconds);
        setCollider(obj.get(), true);
    }
}

} // namespace kibo
