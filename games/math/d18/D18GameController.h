// Count into the bag (D18): fruits fall onto a cloth; the child taps the bag showing their count, then drags
// every fruit into it while each landing is counted aloud. The end follows the last count.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "framework/games/WordBank.h"
#include "games/math/d18/D18Level.h"

namespace kibo {

class D18Fruit;

class D18GameController : public engine::Cloneable<D18GameController, KiboGame> {
public:
    // A fruit spot: its offset from the cloth's position.
    struct FruitPos {
        float posX = 0;
        float posY = 0;
    };
    // Back-row spots lie at this offset; front-row spots are lower.
    static constexpr float kBackRowY = 0.3f;

    engine::Ref<engine::SkeletonAnimation> mascot;
    int currentFruit = 0;
    std::shared_ptr<D18Level> D18data;
    // The bag numbers in random-key order.
    std::vector<int> result;
    // N: the fruits to count and the right bag's number.
    int trueResult = 0;
    bool chooseCorrect = false;
    // Bag i shows result[i] in its child "Number"; each bag has an animator.
    std::vector<engine::Ref<engine::GameObject>> bags;
    engine::Ref<engine::GameObject> khan;
    engine::Ref<engine::GameObject> correctBag;
    engine::Ref<engine::GameObject> wrongBag;
    std::vector<engine::Ref<engine::GameObject>> fruits;
    std::vector<SpritePtr> spritesTo;
    std::vector<SpritePtr> spritesBe;
    // The fruit template (a picture, a box collider and a D18Fruit).
    engine::Ref<engine::GameObject> item;
    std::array<FruitPos, 10> indexFruit{{{-2.6f, 0.3f},
                                         {-2.1f, -0.15f},
                                         {-1.2f, 0.3f},
                                         {-0.6f, -0.15f},
                                         {0.2f, 0.3f},
                                         {0.8f, -0.15f},
                                         {1.6f, 0.3f},
                                         {2.2f, -0.15f},
                                         {2.7f, 0.3f},
                                         {3.6f, -0.15f}}};
    engine::Ref<engine::GameObject> tay;
    engine::Ref<engine::GameObject> tayPos;
    // Engine time at which the hint is due next.
    float timer = 0;
    bool loadTay = false;
    float inWaittime = 8;
    ClipPtr amthanhRoi;
    // The words for 1 .. N (`NameSounds`, `Sounds`).
    WordBank words;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;
    void RenderAllFruit();
    bool checkGame() const { return flow_.checkGame(); }
    // Fruits may be taken (the right bag was tapped and the level plays).
    bool fruitsOpen() const { return chooseCorrect && !flow_.hasEnded(); }
    // A fruit is being dragged: the hint waits again and the hand hides.
    void dragging();
    // Raise the count of landed fruits by one (not called in play: landings count through landed()).
    void AddCorrectFruit() { ++currentFruit; }
    // A fruit landed in the right bag.
    void landed(D18Fruit& fruit);
    // The hand of the hint is shown.
    bool hintShown() const { return tay && tay->activeSelf(); }

    void update() override;
    void remapReferences(const engine::Remap& r) override;

private:
    void tapBags();
    engine::Routine PlaySound(std::string NameSound);
    engine::Routine PlaySound(int index);
    engine::Routine Instruction(int round);
    engine::Routine animationGio();
    // The first fruit that has not landed, or null.
    engine::GameObject* nextFruit() const;
    float nowf() const;

    GameFlow flow_;
    bool playing_ = false;
    // The hint shown for the n-th time (a hand shown again starts a fresh cycle).
    int hintRound_ = 0;
};

} // namespace kibo
