// Picture grid (C35): a grid of pictures by rows of a pattern with one cell turned into a "?"; the child
// drags the card that belongs there onto it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/logic/c35/C35Level.h"

namespace kibo {

// The grid controller: ready at once; at SetupGame it fetches the pictures, fills the grid, hides a filled
// cell and deals the three cards.
class C35Controller : public engine::Cloneable<C35Controller, KiboGame> {
public:
    // The level set.
    std::shared_ptr<C35Level> data;
    // The fetched pictures in key-list order.
    std::vector<SpritePtr> sprites;
    // The three cards; after the deal in dealing order.
    std::vector<engine::Ref<engine::GameObject>> DragGame;
    // The grid row by row, three cells a row; each cell shows its picture on its first child.
    std::vector<engine::Ref<engine::GameObject>> Items;
    // The "?".
    SpritePtr MarkQuestion;
    // The hidden cell and its index in Items.
    engine::Ref<engine::GameObject> RandPos;
    int Rd = -1;
    // The level being played.
    int LevelGame = 0;
    // Where the cards are dealt.
    std::vector<engine::Vec3> transformRD;
    // The dealing sound.
    ClipPtr chiabai;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    // The library's answer, in key order (null entries for missing items).
    void OnDownloadDone(const std::vector<LibraryItemPtr>& a);
    // Deal the three cards to their places, one each 0.5 s.
    engine::Routine SetUpPos();

    // The cells the level fills (three per picture).
    int filledCells() const { return static_cast<int>(sprites.size()) * 3; }
    // Take the right card: the cards close for good; false after the first.
    bool takeWin();
    bool isWon() const { return won_; }
    // The end report (made once).
    void endGame() { flow_.end(); }

    void remapReferences(const engine::Remap& r) override;

private:
    // The reports, the level's playability and every random draw (`ran`).
    GameFlow flow_;
    bool won_ = false;
};

} // namespace kibo
