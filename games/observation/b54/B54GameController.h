// The odd one out (B54): a board of cards flips to show one picture; the child taps the turned copy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/observation/b54/B54Level.h"

namespace kibo {

class B54GameController : public engine::Cloneable<B54GameController, KiboGame> {
public:
    std::shared_ptr<B54Level> B54data;
    // The level's picture.
    SpritePtr img;
    // Where the top-left card goes.
    engine::Ref<engine::GameObject> firstBlockPos;
    // The cards, row by row, left to right.
    std::vector<engine::Ref<engine::GameObject>> listBlocks;
    // A card.
    std::shared_ptr<engine::GameObject> templateObject;
    int matrixSize = 6;
    // The first card of the row above while building.
    int offset = 0;
    bool gameDone = false;
    // Game-clock time of the end.
    float timeDoneGame = 0;
    // Cards take no more taps.
    bool disable = false;
    // Called every frame; holds GameDone.
    engine::FrameEvent frameEvent;
    // 1: the picture has arrived and the board waits to be revealed.
    int loadIdx = 0;
    // A card's face after its flip.
    SpritePtr defaultImg;
    engine::Ref<engine::AudioSource> flipSound;

    bool checkGame() const { return flow_.checkGame(); }

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    // The library's answer (null: a missing item).
    void Solve(LibraryItemPtr item);
    engine::Routine DowloadData(std::string key);

    void update() override;
    void remapReferences(const engine::Remap& r) override;

private:
    void buildBoard();
    void revealBoard();
    void GameDone();

    GameFlow flow_;
};

} // namespace kibo
