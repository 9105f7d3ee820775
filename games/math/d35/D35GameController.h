// Apples into the basket (D35): a tree carries N to N + 2 apples and the basket shows N; the child drags
// apples into the basket, each landing counted aloud; after the N-th the game ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "framework/games/WordBank.h"
#include "games/math/d35/D35Level.h"

namespace kibo {

class D35Apple;

class D35GameController : public engine::Cloneable<D35GameController, KiboGame> {
public:
    std::shared_ptr<D35Level> D35data;
    // The basket; its child "Num" shows N.
    engine::Ref<engine::GameObject> ro;
    engine::Ref<engine::SkeletonAnimation> ani;
    std::vector<SpritePtr> treeSprites;
    engine::Ref<engine::GameObject> tree;
    // The apple spots on the tree, in random-key order per level.
    std::vector<engine::Ref<engine::GameObject>> spawnPos;
    // The apple template (a picture, a collider and a D35Apple).
    engine::Ref<engine::GameObject> apple;
    int numberOfApple = 0;
    int currentApple = 0;
    bool loadDone = false;
    bool gameDone = false;
    std::vector<ClipPtr> xuathien;
    engine::Ref<engine::AudioSource> cuoi;
    engine::Ref<engine::AudioSource> appear;
    // The words for 0 .. N, looked up by their clips' names (`NameSounds`, `Sounds`).
    WordBank words;
    // The apples made this level.
    std::vector<engine::Ref<engine::GameObject>> apples;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;
    // The library's answer to the number words.
    void Solve(const std::vector<LibraryItemPtr>& item);
    bool checkGame() const { return flow_.checkGame(); }
    // An apple may be picked now.
    bool picksOpen() const { return loadDone && !gameDone; }
    // An apple was released on the basket: count it (the count it makes is spoken 0.5 s later).
    void Correct(D35Apple& apple);

    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine FirstSetup();
    engine::Routine Check(D35Apple& apple, int count);
    engine::Routine DoneGamme();

    GameFlow flow_;
};

} // namespace kibo
