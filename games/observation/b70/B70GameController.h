// Shape fit (B70): a hole is cut from a 6 x 6 board and the child fits the one piece of the hole's shape.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/observation/b70/B70HolePlan.h"
#include "games/observation/b70/B70Level.h"

namespace kibo {

// The shape-fit controller: builds the hole and the three pieces, shows the pieces and ends on the right
// one.
class B70GameController : public engine::Cloneable<B70GameController, KiboGame> {
public:
    // One board column: its cells from row 0 up.
    struct Column {
        std::vector<engine::Ref<engine::GameObject>> columns;
    };

    // The level set.
    std::shared_ptr<B70Level> B70data;
    // The board: matrix90[x].columns[y] is the cell at column x, row y (direct children of "Board").
    std::vector<Column> matrix90;
    // The hole and the pieces being planned (marks, stacks, directions, cell count).
    B70HolePlan plan{0, 0};
    // The piece containers: 0 the right piece, 1 and 2 the wrong ones (each with a B70Answer).
    std::vector<engine::Ref<engine::GameObject>> answers;
    // The spots where the pieces are shown.
    std::vector<engine::Ref<engine::GameObject>> anPos;
    // Appear sounds; one is picked per level.
    std::vector<ClipPtr> xuatHiens;
    // Plays the picked appear sound.
    engine::Ref<engine::AudioSource> xuatHien;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;

    // Wait one frame, then build the hole and the pieces at once and report ready.
    engine::Routine SetupLevel();
    // Show the pieces one after another at their spots.
    engine::Routine Effect();
    // The end after the right piece: wait, then the end report (run it on the piece).
    engine::Routine DoneGame();

    void remapReferences(const engine::Remap& r) override;

private:
    // Put a piece container on the board position of its stack's anchor cell.
    void placeAnchor(const std::vector<B70Cell>& stack, engine::GameObject& container);
    // Copy the board cells of a stack, top first, into a container, popping them until `keep` remain.
    void copyCells(std::vector<B70Cell>& stack, engine::GameObject& container, size_t keep = 0,
                   std::vector<engine::Ref<engine::GameObject>>* hole = nullptr);
    engine::GameObject* cellAt(B70Cell c) const;
    // Report ready for a level that cannot be played (beyond the set, or no hole could be made); SetupGame
    // then ends it.
    void cannotPlay(const std::string& why);

    // The reports, the level's playability and every random draw (`ran`).
    GameFlow flow_;
};

} // namespace kibo
