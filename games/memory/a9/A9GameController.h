// Copy the line (A9): a line grows through dots of the example grid; the child copies it on the play grid.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/memory/a9/A9GameLevel.h"
#include "games/memory/a9/A9LineController.h"

namespace kibo {

class A9DotScript;

// The copy-the-line controller: picks the example line, grows it, follows the child's copy and ends when
// the copy equals the example.
class A9GameController : public engine::Cloneable<A9GameController, KiboGame> {
public:
    // The example line's dots in drawing order.
    std::vector<engine::Ref<engine::GameObject>> points;
    engine::Ref<A9LineController> lineXample;
    engine::Ref<A9LineController> linePlay;
    engine::Ref<engine::GameObject> dotsXample;
    engine::Ref<engine::GameObject> dotsPlay;
    int pointCount = 0;
    int pointRight = 0;
    std::vector<int> indexTrueList;
    std::vector<int> indexPlayingList;
    bool isPlaying = false;
    bool isPlayingFalse = false;
    float lineAnimationDuration = 3;
    std::vector<engine::Vec3> linePoints;
    int pointsCount = 0;
    std::shared_ptr<A9GameLevel> data;
    ClipPtr clipTouch, clipUnTouch;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;

    void StartTheGame(int level);
    static bool IsCBetweenAB(engine::Vec3 A, engine::Vec3 B, engine::Vec3 C);
    engine::Routine AnimateLine();
    bool Check(int index) const;
    void CheckEndGame();
    void Reset();
    engine::Routine DoneGame();
    // A dot of the play grid was touched.
    void Touched(A9DotScript& dot);

    void update() override;
    void remapReferences(const engine::Remap& r) override;

private:
    void select(A9DotScript& dot);

    GameFlow flow_;
};

} // namespace kibo
