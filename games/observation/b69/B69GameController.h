// The tinted copy (B69): the child taps the tinted answer that shows the question picture.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/AnswerLock.h"
#include "framework/games/GameFlow.h"
#include "games/observation/b69/B69Level.h"

namespace kibo {

class B69GameController : public engine::Cloneable<B69GameController, KiboGame> {
public:
    std::shared_ptr<B69Level> B69data;
    // The question; its child "img" shows the question picture.
    engine::Ref<engine::GameObject> ques;
    // The answer places, put in random order at SetupGameData.
    std::vector<engine::Ref<engine::GameObject>> answers;
    // The answer places in their authored order.
    std::vector<engine::Ref<engine::GameObject>> defaultAnswers;
    // Closed until every answer has appeared.
    AnswerLock answerIsAble{false};
    std::vector<ClipPtr> clips;
    engine::Ref<engine::AudioSource> xuatHien;
    // The burst on the right answer.
    engine::Ref<engine::GameObject> parti;

    bool checkGame() const { return flow_.checkGame(); }

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    // The library's answer, in key order (null: a missing key).
    void Solve(const std::vector<LibraryItemPtr>& items);
    // The question and then the answers in authored order grow into view; then taps open.
    engine::Routine SetupLevel();
    engine::Routine DoneGame();

    void remapReferences(const engine::Remap& r) override;

private:
    GameFlow flow_;
};

} // namespace kibo
