// Sorting C7: three objects from the content library appear one after another; the child drags "1" into
// "Dustbin", "2" into "Box" and "3" into "Sink".
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/logic/c7/C7Level.h"

namespace kibo {

class C7Controller : public engine::Cloneable<C7Controller, KiboGame> {
public:
    // The level set.
    std::shared_ptr<C7Level> data;
    // The fetched pictures in key order.
    std::vector<SpritePtr> sprites;
    // Right drops still needed.
    int WinGame = 3;
    // The draggable objects "1", "2" and "3", in this order (each with a C7Drag).
    std::vector<engine::Ref<engine::GameObject>> Items;
    // Appearance sounds.
    std::vector<ClipPtr> AudioRandom;
    // The fetched words in key order (none for a learning language other than VI and ENG).
    std::vector<ClipPtr> Sounds;

    // Hand the level's record to the video manager (record 0 beyond the set or with `level` 0).
    void SetupVid(int level) override;
    // Fetch the record's three keys; a level that cannot be played reports ready at once.
    void SetupGameData(int level) override;
    // End a level that cannot be played; else the objects appear.
    void SetupGame(int level) override;

    // The library's answer: pictures onto the objects (hidden), words by language, the places.
    void OnDownloadDone(const std::vector<LibraryItemPtr>& items);
    // Exchange "1" and "2" at random and store the places.
    void SetUpPos();
    // The objects grow one after another; each takes drags once grown.
    engine::Routine Effect();
    // After a right drop (run on the object): the word 1 s later, the end 2 s after the last.
    engine::Routine CheckWin(ClipPtr sound);
    // `checkGame`: the level cannot be played.
    bool checkGame() const { return flow_.checkGame(); }

    void remapReferences(const engine::Remap& r) override { r(Items); }

private:
    GameFlow flow_;
};

} // namespace kibo
