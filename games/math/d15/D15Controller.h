// Connect the dots (D15): numbered dots; the child draws a line from dot 1 through 2, 3 ... N by dragging
// the pen or tapping the next dot; each dot is answered with its number, and the finished picture grows in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "framework/games/WordBank.h"
#include "games/math/d15/D15Level.h"

namespace kibo {

class D15Drag;

class D15Controller : public engine::Cloneable<D15Controller, KiboGame> {
public:
    std::shared_ptr<D15Level> data;
    // Shows the finished picture at the end.
    engine::Ref<engine::GameObject> Sprite;
    // This play's copy of the record's dots.
    engine::Ref<engine::GameObject> PosSpam;
    SpritePtr DoneGame;
    // The number words of 1 .. N (`NameSounds`, `Sounds`).
    WordBank words;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;
    void OnDownloadDone(const std::vector<LibraryItemPtr>& a);
    bool checkGame() const { return flow_.checkGame(); }
    // The pen: the controller's first child.
    D15Drag* pen() const;
    // The finished picture grows in; the end follows 3 s later.
    engine::Routine WinGame();
    // The word of `NameSound` 0.75 s later (a routine of the controller, run on the pen).
    engine::Routine PlaySound(std::string NameSound) const;

    void remapReferences(const engine::Remap& r) override;

private:
    GameFlow flow_;
};

} // namespace kibo
