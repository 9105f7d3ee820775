// Path maze (C23): a random path of tiles across a 7 x 7 grid; the child drags the animal along it to the
// goal.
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
#include "games/logic/c23/C23Level.h"
#include "games/logic/c23/C23PathPlan.h"

namespace kibo {

// The path-maze controller: builds the board and searches the path at SetupGame, lays the tiles on the next
// frame, lets the animal appear and ends once it reaches the goal.
class C23GameControler : public engine::Cloneable<C23GameControler, KiboGame> {
public:
    // One theme: the animal, its food and goal, and the pictures of the board.
    struct GameC23Item {
        SpritePtr character;
        SpritePtr charWin;
        SpritePtr food;
        // Named "Goal Bird", "Goal Panda", "Goal Bee" (or another name); children "dich" and "Ani".
        engine::Ref<engine::GameObject> goal;
        engine::Ref<engine::GameObject> bg;
        // Carries C23FootPrint.
        engine::Ref<engine::GameObject> foot;
        SpritePtr imgWayPath;
        SpritePtr oStart;
        ClipPtr amXuatHien;
    };

    // The level set.
    std::shared_ptr<C23Level> C23data;
    // The themes; one is drawn per play.
    std::vector<GameC23Item> gameSetups;
    // The goal made for this play.
    engine::Ref<engine::GameObject> goal;
    // The start marker (at the start cell's place) and the animal.
    engine::Ref<engine::GameObject> start;
    engine::Ref<engine::GameObject> character;
    // The tile templates, by where a tile lies relative to the one laid before it.
    engine::Ref<engine::GameObject> up;
    engine::Ref<engine::GameObject> down;
    engine::Ref<engine::GameObject> left;
    engine::Ref<engine::GameObject> right;
    int size = C23PathPlan::kSize;
    // The grid marks, the steps, the path and the search (matrix, dir, correctWay, minPath, currentPath,
    // found).
    C23PathPlan plan;
    // The tiles have been started; the animal has appeared (touches are taken); the goal was reached.
    bool loaded = false;
    bool everythingloaded = false;
    bool gameDone = false;
    // The animal's middle box touches at least one tile.
    bool isInPath = true;
    // Every tile laid, in laying order.
    std::vector<engine::Ref<engine::GameObject>> wayPaths;
    // The theme of this play.
    GameC23Item itemSetup;
    // Run each frame once the animal has appeared: the goal check.
    engine::FrameEvent event;
    // The footstep and appearing sounds.
    engine::Ref<engine::AudioSource> buocChan;
    engine::Ref<engine::AudioSource> xuatHien;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void update() override;

    // Every random draw of the game, the food's float included.
    engine::Rng& ran() { return flow_.ran; }
    // Ends the game 0.5 s after play began when no path was found.
    engine::Routine CheckFound();
    // Lay every tile at once, then let the animal appear and start the goal check.
    engine::Routine LoadPath();
    // The goal check: the animal near the goal's "dich" wins.
    void Checking();
    // The win: the animal lands on the goal, cheers, and the game ends.
    engine::Routine DoneGame();

    // The world place of a cell's tile: (0, 0) at the goal object, (6, 6) at the start marker.
    engine::Vec3 cellPlace(C23Cell c) const;

    void remapReferences(const engine::Remap& r) override;

private:
    engine::GameObject* tileTemplate(C23TileKind kind) const;
    engine::GameObject* zone(const char* path) const;

    // The reports, the level's playability and every random draw (`ran`).
    GameFlow flow_;
};

} // namespace kibo
