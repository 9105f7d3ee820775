// Card order (C22): three cards mixed and turned face up one by one, to be laid in their right order.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/logic/c22/C22Level.h"

namespace kibo {

// The card-order controller: its first child holds the cards, its second the slots (the slot board).
class C22Controller : public engine::Cloneable<C22Controller, KiboGame> {
public:
    std::shared_ptr<C22Level> data;
    // The level's pictures in their right order.
    std::vector<SpritePtr> ItemsSprites;
    // The cards: in place order while mixed and revealed, in picture order afterwards.
    std::vector<engine::Ref<engine::GameObject>> Items;
    // The slots: slot k is where card k belongs.
    std::vector<engine::Ref<engine::GameObject>> Collape;
    // 1 where the slot of the same index holds a card.
    std::vector<int> checkItems{0, 0, 0};
    // Backgrounds of the slot board.
    std::vector<SpritePtr> BG;
    // The card-turning sound and the sound of a card landing in a slot.
    ClipPtr MoBai;
    ClipPtr LenOTrong;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;

    // Mix the cards by two swaps, then reveal them.
    void setPos();
    // Turn the cards face up one after another (1.65 s), then let them be dragged.
    engine::Routine EffectCard(std::vector<engine::Ref<engine::GameObject>> pictureOrder);
    // 2 s, then the end report.
    engine::Routine WinGame();

    // Whether the level lies beyond the level set.
    bool checkGame() const { return flow_.checkGame(); }

    void remapReferences(const engine::Remap& r) override;

private:
    GameFlow flow_;
};

} // namespace kibo
