// What C9 and C9Z share: the board, the pieces and their offer in two slots, and the end.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"

namespace kibo {

// The jigsaw board; the two games differ only in where the picture and its word come from.
class C9Board : public KiboGame {
public:
    // The level number, stored by SetupVid.
    int curLevel = 0;
    // The level's picture and its word.
    SpritePtr img;
    ClipPtr clip;
    // The picture laid on the board (interface image); each piece receives a copy of it.
    engine::Ref<engine::GameObject> baseImage;
    // The image inside `baseImage` showing `img`.
    engine::Ref<engine::GameObject> baseImageSprite;
    // The image showing the board's background.
    engine::Ref<engine::GameObject> baseImageBackground;
    // The piece sets (inactive in the template); each child is a piece in its solved place.
    engine::Ref<engine::GameObject> twoByTwo, threeByThree, fourByFour;
    // The two offer slots and the waiting point the offered pieces come from.
    engine::Ref<engine::GameObject> posPiece1, posPiece2, posPieceBase;
    std::vector<SpritePtr> backGrounds;
    // Pieces not yet offered.
    std::vector<engine::Ref<engine::GameObject>> undonePieces;
    // The pieces in slot 1 and slot 2 (none when empty).
    engine::Ref<engine::GameObject> piece1, piece2;
    int pieceCount = 0;
    int pieceDoneCount = 0;
    // The offer size of a piece.
    engine::Vec3 pieceSacle{1, 1, 1};
    // Parent of a dragged piece (drawn over the rest), and the level's piece set.
    engine::Ref<engine::GameObject> pullingPieceContainer, pieceContainer;
    ClipPtr clipPickup;

    // Ends a level that cannot be played; otherwise lays out the board and starts the offer.
    void SetupGame(int level) override;

    // Empties slot `removePiece` (0: none), moves the slot-2 piece up to an empty slot 1, ends the game
    // once every piece lies in place, else fills the empty slots 0.5 s apart.
    engine::Routine SetupPiece(int removePiece);
    // 2 s, the word, 2 s, the end report.
    engine::Routine DoneGame();
    void PlaySoundPickupPiece();

    void remapReferences(const engine::Remap& r) override;

protected:
    // Take the level's cut and content: a cut other than the three, or no picture, cannot be played.
    void takeContent(const std::string& nametype, SpritePtr picture, ClipPtr word);

    GameFlow flow_;

private:
    engine::GameObject* pieceSet() const;
    void offer(engine::GameObject* piece, int slot, float seconds);

    std::string nametype_;
};

} // namespace kibo
