// Tail bubbles (C30): an animal without its tail and four floating bubbles of tails; the child taps the
// bubble with the animal's own tail.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/logic/c30/C30Level.h"

namespace kibo {

// Which bubble each tail goes to: the tails in their order, dealt to the bubbles in theirs, keeping the last
// bubble for the right tail. Entry k is the index in `tails` of bubble k's tail (four at most); -1 when the
// right tail is not among them.
std::vector<int> dealTails(const std::vector<std::string>& tails, const std::string& right, int bubbles = 4);

// The tail-bubbles controller: ready at once; at SetupGame it shows the animal, deals the tails and fetches
// the word; the animal's sound prompts every 5 s until the right bubble.
class C30GameController : public engine::Cloneable<C30GameController, KiboGame> {
public:
    // The level set.
    std::shared_ptr<C30Level> C30data;
    // The animals' parent: one inactive child per animal, named by its key in lower case.
    engine::Ref<engine::GameObject> ani;
    // The level's animal.
    engine::Ref<engine::GameObject> animal;
    // Animations looped during play and after the right answer.
    int firstIdx = 0;
    int lastIdx = 1;
    // The four bubbles.
    std::vector<engine::Ref<engine::GameObject>> answers;
    // The tail pictures and the animal sounds, each named by its animal's key.
    std::vector<SpritePtr> tails;
    std::vector<ClipPtr> sounds;
    // Taps on bubbles are taken.
    bool answerIsAble = false;
    // Plays the animal's sound.
    engine::Ref<engine::AudioSource> animalSound;
    // Game time at which the animal's sound next prompts.
    float counter = 0;
    // The animal's word, once fetched.
    ClipPtr Sound;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    // The library's answer for the word (null: missing).
    void OnDownloadDone(LibraryItemPtr item);
    // The end: the word, the animal's sound and happy animation, then the end report.
    engine::Routine ChooseCorrect();

    // A tap on a bubble: the prompt waits 5 s more (until the right bubble).
    void pushPrompt();
    // The right bubble: taps close for good and the prompt stops.
    bool takeWin();
    bool isWon() const { return won_; }
    // The game's generator (the bubbles' floats draw from it).
    engine::Rng& random() { return flow_.ran; }

    void update() override;
    void remapReferences(const engine::Remap& r) override;

private:
    // The reports, the level's playability and every random draw (`ran`).
    GameFlow flow_;
    bool won_ = false;
};

} // namespace kibo
