// The card behaviour of the card memory games: the preview, and the flip a tap starts.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class CardMemoryController;

// On each card: child 0 is the face (child 0 of it the picture holder), child 1 the back; the card is face
// down while its face is hidden.
class A1OnClick : public engine::Cloneable<A1OnClick, TapItem> {
public:
    // The controller's object: the parent of the card's container.
    engine::Ref<engine::GameObject> A1;

    // The turn a taken tap starts: a picture card stays up, an empty one turns back down.
    engine::Routine Flip();
    // Whether `face` belongs to a picture card (its picture holder is shown).
    bool CheckItem(engine::GameObject* face) const;
    // The card's preview during the deal: up, a moment open, down again.
    engine::Routine CreateEffect();

    // Finds the controller and opens its tap lock.
    void start() override;
    void remapReferences(const engine::Remap& r) override;

protected:
    // A face-down card takes a tap while no card turns, its own preview is over and the level goes on.
    bool acceptsTap() const override;
    void onTap() override;

private:
    CardMemoryController* controller() const;
    // Half turn to the edge, the face shown, and back flat; the face turning down, the back shown, flat.
    engine::Routine turnFaceUp();
    engine::Routine turnFaceDown();
    engine::GameObject* face() const { return gameObject()->child(0); }
    engine::GameObject* back() const { return gameObject()->child(1); }
    bool previewing_ = false;
};

} // namespace kibo
