// Number sequence path (D25): a hidden chain of four side-by-side tiles of a 3 by 3 grid shows the level's
// numbers in order; the child taps the chain from the start tile to the end tile.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "framework/games/GridCell.h"
#include "framework/games/WordBank.h"
#include "games/math/d25/D25Level.h"

namespace kibo {

class D25Item;

// The sequence controller: fetches the four number words, draws the chain at SetupGame, fills and shows the
// grid, then takes taps until a valid chain reaches the end tile, and ends 2.75 s later.
class D25GameController : public engine::Cloneable<D25GameController, KiboGame> {
public:
    // One row of the grid.
    struct Item {
        std::vector<engine::Ref<engine::GameObject>> row;
    };
    // One tile of the child's chain.
    struct Choice {
        engine::Ref<engine::GameObject> item;
        bool valid = true;
    };

    std::shared_ptr<D25Level> D25data;
    // The record's numbers.
    std::vector<int> results;
    // Backgrounds of the chain's tiles, by place in the chain (put in random-key order).
    std::vector<SpritePtr> itembgs;
    int size = 3;
    // Marks of the chain's drawing: 0 free, -1 taken.
    std::array<std::array<int, 3>, 3> matrix{};
    // The three rows; the tile at (x, y) is items[x].row[y].
    std::vector<Item> items;
    // The nine tiles in the order they appear.
    std::vector<engine::Ref<engine::GameObject>> dos;
    GridCell start{}, end{}, path1{}, path2{};
    std::vector<Choice> choices;
    // The chain is drawn; the grid is filled in the next frame.
    bool found = false;
    std::vector<GridCell> dir;
    // Taps are taken.
    bool isReady = false;
    // The chain so far is a valid path.
    bool isValidPath = true;
    // The win effect (a particle effect on it).
    engine::Ref<engine::GameObject> partiSys;
    engine::Ref<engine::AudioSource> click;
    engine::Ref<engine::AudioSource> unclick;
    engine::Ref<engine::AudioSource> hienSo;
    std::string startStr = "Start";
    std::string endStr = "End";
    // The numbers as text and their spoken words (`NameSounds`, `Sounds`).
    WordBank words;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;
    // A tap on a tile.
    void tapTile(D25Item& tile);
    // The tile at a cell.
    engine::GameObject* tileAt(GridCell cell) const;

    // Whether the level lies beyond the set.
    bool checkGame() const { return flow_.checkGame(); }

    void update() override;
    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine LoadRandomPath();
    engine::Routine GenNextPath(GridCell pre, int type);
    void LoadingNums();
    engine::Routine Appear();
    engine::Routine End();
    void takeBack(D25Item& tile);

    GameFlow flow_;
};

} // namespace kibo
