// Fill the blank on boards (D46): numbers and operation signs come in one by one on boards; the answers are
// numbers on answer boards. The right board sparkles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/AnswerLock.h"
#include "framework/games/GameFlow.h"
#include "games/math/d46/D46Level.h"

namespace kibo {

class D46Answer;

class D46GameController : public engine::Cloneable<D46GameController, KiboGame> {
public:
    std::shared_ptr<D46Level> D46data;
    // The answer boards, in random-key order once the level is prepared.
    std::vector<engine::Ref<engine::GameObject>> answers;
    // The answer boards in their authored order.
    std::vector<engine::Ref<engine::GameObject>> defaultAn;
    // Taps count only while open.
    AnswerLock answerIsAble{false};
    std::vector<ClipPtr> clips;
    // The output of the "appear" sound.
    engine::Ref<engine::AudioSource> xuatHien;
    // The right board's sparkle (a particle effect).
    engine::Ref<engine::GameObject> partiSys;
    // The spoken answer, or null.
    ClipPtr Sounds;

    bool checkGame() const { return flow_.checkGame(); }
    engine::Rng& ran() { return flow_.ran; }

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;
    void OnDownloadDone(const LibraryItemPtr& a);
    // The numbers and signs come in, then the answer boards.
    engine::Routine SetupLevel(int level);
    // A tap on an answer board.
    void tapAnswer(D46Answer& board);

    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine Judge(engine::Ref<D46Answer> board);
    engine::Routine DoneGame();
    engine::GameObject* zoneBoard(const std::string& name) const;

    GameFlow flow_;
    const D46CustomData* record_ = nullptr;
};

} // namespace kibo
