// Shoe pairs (B64): each pair on the shelf has one black shoe; the child drags each loose shoe onto its
// black twin.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/observation/b64/B64Level.h"

namespace kibo {

class B64DragObj;

class B64Controller : public engine::Cloneable<B64Controller, KiboGame> {
public:
    // The level set.
    std::shared_ptr<B64Level> data;
    // The shoe pictures (each named), put in random order at play time.
    std::vector<SpritePtr> sprites;
    // The loose-shoe places (sprite, box collider and B64DragObj each).
    std::vector<engine::Ref<engine::GameObject>> ShoesRandom;
    // The shelf pairs, each with its two shoes as children.
    std::vector<engine::Ref<engine::GameObject>> ShoesOnTheShelf;
    // The black shoe of each pair in play, in pair order: the drop targets.
    std::vector<engine::Ref<engine::GameObject>> PosShoesOnTheShelf;
    // Pairs still to complete.
    int nextGame = 0;
    // One of them plays as each loose shoe arrives.
    std::vector<ClipPtr> playSounds;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;

    // Lay out the shelf and the loose shoes for `sl` pairs.
    void CreateShoes(int sl);
    // Put `sprites` in random order (the swap shuffle).
    void Shuffle();
    // The loose shoes arrive, 0.5 s apart.
    engine::Routine Effect();
    // The release of a dragged shoe (run on the controller: the shoe hides itself on the way).
    engine::Routine Release(engine::Ref<B64DragObj> shoe);

    bool checkGame() const { return flow_.checkGame(); }
    void remapReferences(const engine::Remap& r) override;

private:
    std::string whyUnplayable(int sl) const;

    GameFlow flow_;
};

// The number of loose shoes for `sl` pairs: one extra below seven pairs.
int looseShoesFor(int sl);

} // namespace kibo
