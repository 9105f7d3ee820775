// Find the group (D4): three groups of N, N ± 1 and N ± 2 like items and the number N; the child drags the
// group of N into the basket, N is spoken and the game ends.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/math/d4/D4GameLevel.h"

namespace kibo {

class D4Scripts;

class D4GameController : public engine::Cloneable<D4GameController, KiboGame> {
public:
    std::shared_ptr<D4GameLevel> data;
    int numberData = 0;
    // The three item kinds.
    std::vector<engine::Ref<engine::GameObject>> item;
    // The three groups; the one at index 2 is named "2" and holds the N items.
    std::vector<engine::Ref<engine::GameObject>> Collapse;
    std::vector<ClipPtr> audioRandom;
    ClipPtr Sounds;
    engine::Ref<engine::GameObject> goNum;
    // The drawn item kind (also where the right group stands).
    int kind = 2;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;
    void CreateItems(int n);
    void CreatePostion();
    void createOder();
    bool checkGame() const { return flow_.checkGame(); }
    // The basket "Gio", under the game's root.
    engine::GameObject* basket() const;
    // The right group reached the basket.
    void Sleep(D4Scripts& group);

    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine fetchWord(int n);
    engine::Routine createEffect();
    engine::Routine NextGame();

    GameFlow flow_;
};

} // namespace kibo
