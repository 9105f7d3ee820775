// What the pair memory controllers A6 and A6Z share: the cards made from the pictures, the deal in one or
// two rows, the opening show and the pairing of two open cards.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"

namespace kibo {

// Base of A6Controller and A6ZController (`data` in the leaves). The root's third child holds the cards.
class PairMemoryController : public KiboGame {
public:
    // The card template (inactive): cover child 0, picture child 1, collider and card behaviour.
    engine::Ref<engine::GameObject> TemplateCard;
    // The cards not yet matched, in layout order after the shuffle.
    std::vector<engine::Ref<engine::GameObject>> Cards;
    // The level's pictures and their words (index-aligned; a word may be null).
    std::vector<SpritePtr> SpriteCards;
    std::vector<ClipPtr> SoundCards;
    // Start of the single row; left end of the two rows (its first child marks their right end).
    engine::Ref<engine::GameObject> Pos1;
    engine::Ref<engine::GameObject> Pos2;
    // The card open and waiting for its partner (NumberOpen 1), by name and object.
    std::string nameOpen;
    engine::Ref<engine::GameObject> GameObjOpen;
    int NumberOpen = 0;
    // Cards not yet matched.
    int WinGame = 0;
    // Card-opening and card-closing sounds.
    ClipPtr MoBai;
    ClipPtr UpBai;

    // The opening show: every card up in layout order, a moment open, down from the last; then play.
    engine::Routine EffectStartGame();
    // The single row from Pos1, 3 units apart; the two rows between Pos2 and its first child. Both shuffle.
    void SetUpPos1();
    void SetUpPos2();
    // Swap every card from the last down to the second with one anywhere in the list.
    void Shuffle();

    // Switch the colliders of every card in Cards on or off.
    void SetColliders(bool on);
    // Where the picture of that name stands in SpriteCards (-1 when none).
    int WordIndex(const std::string& name) const;
    // The level's one end report.
    void EndGame() { flow_.end(); }
    bool hasEnded() const { return flow_.hasEnded(); }

    void remapReferences(const engine::Remap& r) override;

protected:
    // Why a level of these pictures and `words` words cannot be played ("" when it can): at least one
    // picture, each there and named apart, and a word for each.
    static std::string whyUnplayable(const std::vector<SpritePtr>& pictures, size_t words);
    // Two face-down cards per picture under the card holder, colliders off, then the layout (the six-card
    // rows narrowed).
    void DealCards();

    // The reports, the level's playability (`checkGame`) and every random draw (`ran`).
    GameFlow flow_;
};

} // namespace kibo
