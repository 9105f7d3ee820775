// Pattern gap (C34): a row of slots shows a pattern of pictures with one slot left empty; the child taps the
// missing picture among three pieces or drags it into the gap.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/logic/c34/C34Level.h"

namespace kibo {

// The pattern-gap controller: ready at once; at SetupGame it hides a slot and fetches the pictures, then
// pops the slots in, deals the pieces and opens them.
class C34Controller : public engine::Cloneable<C34Controller, KiboGame> {
public:
    // The level set.
    std::shared_ptr<C34Level> data;
    // The pattern slots in order; each shows its picture on its first child.
    std::vector<engine::Ref<engine::GameObject>> Items;
    // The fetched pictures; the hidden one and the dealt ones are taken out.
    std::vector<SpritePtr> SpriteItems;
    // The three pieces; each shows its picture on its first child.
    std::vector<engine::Ref<engine::GameObject>> Answer;
    // The hidden slot and its index in Items.
    engine::Ref<engine::GameObject> RandGame;
    int rdgame = -1;
    // The level being played.
    int datalevel = 0;
    // The pop sounds.
    std::vector<ClipPtr> AudioRandom;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    // The library's answer, in key order (null entries for missing items).
    void OnDownloadDone(const std::vector<LibraryItemPtr>& a);
    // Two swaps of the pieces' places.
    void SetUpPosAnswer();
    // The slots pop in one after another; then the pieces record their places and open.
    engine::Routine Effect();

    // Whether the pieces take touches (from the end of the show until the right answer).
    bool piecesOpen() const { return piecesOpen_; }
    // Take the right answer: the pieces close for good; false after the first.
    bool takeWin();
    // A routine ending the game after `seconds`.
    engine::Routine endAfter(double seconds) { return flow_.endAfter(seconds); }
    // Switch every piece's collider on or off.
    void setPiecesTouchable(bool on);

    void remapReferences(const engine::Remap& r) override;

private:
    // The reports, the level's playability and every random draw (`ran`).
    GameFlow flow_;
    bool piecesOpen_ = false;
};

} // namespace kibo
