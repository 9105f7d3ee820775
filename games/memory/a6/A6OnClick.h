// The card behaviour of the pair memory games: the turns, and the tap that opens a card.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class PairMemoryController;

// On each card: child 0 is the cover (shown while the card is face down), child 1 the picture. The card is
// named after its picture, so the two cards of a pair bear the same name.
class A6OnClick : public engine::Cloneable<A6OnClick, TapItem> {
public:
    // The controller's object.
    engine::Ref<engine::GameObject> A6;

    // The tap: the card opens, then waits for its partner, makes a pair with the waiting card, or closes
    // again with it.
    engine::Routine OnCLick();
    // The whole card turns edge-on and back, the cover hidden (open) or shown (close) at the edge.
    engine::Routine EffectCardOpen();
    engine::Routine EffectCardClose();
    // The word of picture `index`, a moment after the pair.
    engine::Routine PlaySound(int index);

    void remapReferences(const engine::Remap& r) override;

protected:
    // A card takes a tap while face down (the collider says when the game takes any).
    bool acceptsTap() const override;
    void onTap() override;

private:
    PairMemoryController* controller() const;
    engine::Routine turn(bool open);
    // From the tap (or the show's opening) until the cover is shown again.
    bool faceUp_ = false;
};

} // namespace kibo
