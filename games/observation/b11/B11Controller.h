// Feed the animals (B11): two animals think of a food each; the child drags each food to its animal.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/observation/b11/B11Level.h"

namespace kibo {

// The feeding controller: looks the animals up, fetches the foods, builds the board when the library
// answers and ends the level after both foods are eaten.
class B11Controller : public engine::Cloneable<B11Controller, KiboGame> {
public:
    // The level set.
    std::shared_ptr<B11Level> data;
    // The level's two animal templates (left, right) and food pictures (left, right).
    std::vector<engine::GameObject*> Animals;
    std::vector<SpritePtr> Answers;
    // Foods still to feed.
    int winGame = 2;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;

    // Look the level's two animal templates up.
    void GetAnimal(int level);
    // The library's answer: build the board and report ready.
    void OnDownloadDone(const std::vector<LibraryItemPtr>& items);
    // A missing animal: the level cannot be played.
    void Error();
    // Count a fed food; after the last, the end follows.
    engine::Routine checkWin();
    // Whether the level is not played (SetupGame then ends it).
    bool checkGame() const { return flow_.checkGame(); }

private:
    GameFlow flow_;
};

} // namespace kibo
