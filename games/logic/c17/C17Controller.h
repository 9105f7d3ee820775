// Picture row (C17): a row of pictures pops in before a "?" and the child taps, of three answers, the
// picture that comes next.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/logic/c17/C17Level.h"

namespace kibo {

// The row controller: fetches the pictures at SetupGameData, builds the hidden row and the answers, pops
// the row in at SetupGame and ends the level 3 s after the right tap.
class C17Controller : public engine::Cloneable<C17Controller, KiboGame> {
public:
    // The level set.
    std::shared_ptr<C17Level> data;
    // The row's pictures, made for the level.
    std::vector<engine::Ref<engine::GameObject>> Items;
    // The three answers "1", "2", "3" (children of the root's third child).
    std::vector<engine::Ref<engine::GameObject>> Answers;
    // The fetched pictures in key-list order.
    std::vector<SpritePtr> Sprites;
    // The first row picture's place and the template of every row picture.
    engine::Ref<engine::GameObject> MinPos;
    // The "?" slot one step after the row; its first child is shown at the win.
    engine::Ref<engine::GameObject> MaxPos;
    // The "?" picture.
    SpritePtr MaskQuestion;
    // The pop sounds.
    std::vector<ClipPtr> AudioRandom;
    // Material of the row pictures and the answers.
    std::string material;
    // The level being played.
    int LevelGame = 0;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    // The library's answer, in key order (null entries for missing items).
    void OnDownloadDone(const std::vector<LibraryItemPtr>& a);
    // Place the row after the "?" slot's step, set up the answers and swap two pairs of them.
    void SetPos(int level);
    // The show: the row pops in picture by picture, then the "?".
    engine::Routine Effect();
    // The win: the "?" goes, the slot's first child shows, and the end report follows.
    engine::Routine WinGame();

    // The level lies beyond the set or lacks content (SetupGame ends it).
    bool checkGame() const { return flow_.checkGame(); }
    // Whether the answers take taps (from the start of the show until the right answer).
    bool answersOpen() const { return answersOpen_; }
    // Take the right answer: closes the answers for good and starts the win; false after the first.
    bool takeWin();

    void remapReferences(const engine::Remap& r) override;

private:
    // The reports, the level's playability and every random draw (`ran`).
    GameFlow flow_;
    bool answersOpen_ = false;
};

} // namespace kibo
