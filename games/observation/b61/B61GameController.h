// Who is in the bush (B61): an animal hides behind two bushes, its sound is heard and the child taps the
// animal that made it.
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
#include "games/observation/b61/B61Level.h"

namespace kibo {

// The bush controller: fetches the three animals, shows them at SetupGame, plays the hidden animal's sound
// and replays it after 7 s without a touch.
class B61GameController : public engine::Cloneable<B61GameController, KiboGame> {
public:
    // Backdrop choices.
    std::vector<SpritePtr> background;
    // The level set.
    std::shared_ptr<B61Level> B61data;
    // The hiding place: children "Ani", "Bush1", "Bush2", "JumpPos1", "JumpPos2".
    engine::Ref<engine::GameObject> TV;
    // The three answers, put in random order at SetupGameData.
    std::vector<engine::Ref<engine::GameObject>> answers;
    // The hidden animal's sound.
    ClipPtr sound;
    // The tap lock of the answers.
    AnswerLock answerIsAble{true};
    // The rustle of the bushes moving aside, and the output of the animal sound.
    engine::Ref<engine::AudioSource> bushSound;
    engine::Ref<engine::AudioSource> animalSound;
    // A bush tap may replay the animal sound.
    bool soundIsAble = false;
    // Seconds since the last touch.
    float timmer = 0;
    // No idle replay may start.
    bool EndGame = true;
    // The hidden animal's word.
    ClipPtr SoundCorrect;
    // Play has started.
    bool checkStart = false;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    // The library's answer: three items in key order, null for a missing key.
    void Solve(const std::vector<LibraryItemPtr>& items);
    // The answers grow into view one after another, then the animal sound.
    engine::Routine AnswerAppear();
    // Play the animal sound; bush taps may replay it once it has played out.
    engine::Routine PlayAnimalSound();
    // The right answer's sequence (run on the answer): the bushes move aside, the word, the end routine.
    engine::Routine ChooseCorrect();
    // No more replays, wait, then the end report.
    engine::Routine DoneGame();

    // Take the right answer: no more replays, the lock closes for good; false after the first.
    bool takeWin();
    // The idle replay timer.
    void update() override;
    void remapReferences(const engine::Remap& r) override;

private:
    // The reports, the level's playability and every random draw (`ran`).
    GameFlow flow_;
};

} // namespace kibo
