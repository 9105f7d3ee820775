// Make the number D43: a truck drives in with pictures, the basket holds `coSan`; the child drags pictures
// into the basket until it holds `max` and presses the check button.
#pragma once

#include <memory>

#include "games/math/d43/D43Level.h"
#include "games/math/d43/MakeNumberController.h"

namespace kibo {

class D43But;

class D43GameController : public engine::Cloneable<D43GameController, MakeNumberController> {
public:
    // The level set.
    std::shared_ptr<D43Level> D43data;
    // The basket, the truck (both holders of slots "pos1"...), the button and the hint's hand.
    engine::Ref<engine::GameObject> gio;
    engine::Ref<engine::GameObject> truck;
    engine::Ref<D43But> but;
    engine::Ref<engine::GameObject> tay;
    // The truck arriving and leaving.
    engine::Ref<engine::AudioSource> xeVao;
    engine::Ref<engine::AudioSource> xeRa;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    // End a level that cannot be played; else the truck arrives, the word waits for the tutorial's end and
    // the button pulses.
    void SetupGame(int level) override;

    // The truck arrives, the truck's and the basket's pictures appear, then play opens with the hint.
    engine::Routine SetupLevel();
    // The hand sweeps from the truck to the basket until the first pick-up.
    engine::Routine HuongDan();
    // The truck leaves, the word, the end.
    engine::Routine DoneGame();
    void Check() override;
    void onItemPickedUp() override;

    void remapReferences(const engine::Remap& r) override;

protected:
    bool fitsScene(int coSan, int max) const override;
};

} // namespace kibo
