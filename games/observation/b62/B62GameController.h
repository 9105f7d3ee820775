// Where the pipes lead (B62): one pipe layout leads from the figure to a container; the child taps it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/games/AnswerLock.h"
#include "framework/games/GameFlow.h"
#include "games/observation/b62/B62Level.h"

namespace kibo {

class B62GameController : public engine::Cloneable<B62GameController, KiboGame> {
public:
    std::shared_ptr<B62Level> B62data;
    // The containers, in the order correctIdx counts.
    std::vector<engine::Ref<engine::GameObject>> Answers;
    // One hidden child per pipe layout.
    engine::Ref<engine::GameObject> pipes;
    int correctIdx = 0;
    // The figure: animation 1 its idle loop, animation 0 its action.
    engine::Ref<engine::GameObject> ani;
    // Open once the level is set up (from SetupGameData).
    AnswerLock answerIsAble{false};

    bool checkGame() const { return flow_.checkGame(); }

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    engine::Routine DoneGame();

    void remapReferences(const engine::Remap& r) override;

private:
    GameFlow flow_{GameFlow::Generator::None};
};

} // namespace kibo
