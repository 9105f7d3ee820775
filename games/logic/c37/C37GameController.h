// Missing numbers (C37): nine consecutive numbers lie in shuffled boxes with some left out; the child taps
// the card that lists exactly the missing ones.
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
#include "games/logic/c37/C37Level.h"

namespace kibo {

// The missing-numbers controller: ready at once; at SetupGame it fills the boxes, grows them and writes
// the cards number by number, then opens the cards.
class C37GameController : public engine::Cloneable<C37GameController, KiboGame> {
public:
    // The level set.
    std::shared_ptr<C37Level> C37data;
    // How many numbers are missing, the first number, the step and how many numbers there are.
    int numLos = 0;
    int numStart = 0;
    int offset = 1;
    int maxNum = 9;
    // The cards' tap lock: closed until the cards are written.
    AnswerLock answerIsAble{false};
    // The nine boxes (child "num" shows the number) and the answer cards (child "nums" lists numbers).
    std::vector<engine::Ref<engine::GameObject>> boxs;
    std::vector<engine::Ref<engine::GameObject>> answers;
    // The nine numbers ascending, and the missing ones.
    std::vector<int> numsHave;
    std::vector<int> numsLoss;
    // The right card's picture and its numbers' colour once tapped.
    SpritePtr correctA;
    engine::Color correctC = engine::Color::rgba8(47, 91, 107);
    // Played as each number is written on a card.
    engine::Ref<engine::AudioSource> goSo;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    // Fill and grow the boxes, then write the cards.
    engine::Routine SetupLevel();
    // The end: 2 s, then the end report.
    engine::Routine DoneGame();

    void remapReferences(const engine::Remap& r) override;

private:
    // `numLos` numbers of the nine, drawn in random-key order, ascending.
    std::vector<int> drawSet();
    engine::Routine writeCard(engine::GameObject* card, std::vector<int> numbers);

    // The reports, the level's playability and every random draw (`ran`).
    GameFlow flow_;
};

} // namespace kibo
