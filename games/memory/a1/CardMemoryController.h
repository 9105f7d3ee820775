// What the card memory controllers A1 and A1Z share: marking the picture cards, making the cards at the
// deck, the deal with its preview, and the find that ends the level.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"

namespace kibo {

// Base of A1Controller and A1ZController (fields in their authored order, `data` in the leaves).
class CardMemoryController : public KiboGame {
public:
    // The tap lock: true while a tap may turn a card.
    bool Check = true;
    // The dealt cards in creation order.
    std::vector<engine::Ref<engine::GameObject>> list;
    // Cards to deal.
    int amount = 0;
    // Picture cards still to be found.
    int amountCard = 0;
    // The picture.
    SpritePtr ImgCard;
    // The card template (inactive); its world position is the deck.
    engine::Ref<engine::GameObject> Card;
    // Per card: 1 shows the picture, 0 an empty face.
    std::vector<int> arrRd;
    // The container "Game" of the dealt cards.
    engine::Ref<engine::GameObject> Collapse;
    // The card template's picture holder.
    engine::Ref<engine::GameObject> Items;
    // Deal sound (one per card), and the sounds of the preview turning up and down.
    ClipPtr chiaBai;
    ClipPtr MoBai;
    ClipPtr UpBai;
    // The word spoken at each find.
    ClipPtr SoundCard;

    // The deal: cards to the grid, then the preview; taps open from the preview on.
    engine::Routine CreateEffect();
    // The find of one picture card (run on the tapped card): the word, and the level's end after the last.
    engine::Routine CheckWin();
    // Hide the picture holder of `face` when card `i` shows an empty face.
    void SetObject(engine::GameObject* face, int i);
    // Whether the level has been reported won (no card takes a tap from then on).
    bool hasEnded() const { return flow_.hasEnded(); }

    void remapReferences(const engine::Remap& r) override;

protected:
    // What the find that brings amountCard to 0 does besides counting (nothing unless a leaf says).
    virtual void onLastFind() {}
    // Whether a level of these counts can be played (logged when not).
    static bool isPlayable(int cards, int pictureCards);
    // Take the level's counts, find the picture holder and mark the picture cards; false (logged) when the
    // counts break the rule of isPlayableCardLevel.
    bool markCards(int cards, int pictureCards);
    // Put ImgCard on the template's picture holder and make the `amount` cards at the deck, colliders off.
    void createCards();

    // Half the card's world size (its collider's box).
    engine::Vec2 cardHalfSize() const;

    // The reports, the level's playability (`checkGame`) and every random draw (`ran`).
    GameFlow flow_;
};

} // namespace kibo
