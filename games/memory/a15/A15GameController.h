// Silhouette (A15): a large picture is shown, turns into a black silhouette, and the child taps the answer
// picture that matches it.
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
#include "games/memory/a15/A15Level.h"

namespace kibo {

class A15GameController : public engine::Cloneable<A15GameController, KiboGame> {
public:
    // The level set.
    std::shared_ptr<A15Level> A15data;
    // An answer tap is accepted (won for good by the right one).
    AnswerLock answerIsAble{false};
    // The picture is being shown (the silhouette ignores taps).
    bool isWatching = false;
    // The large picture (sprite renderer and A15ItemWatch; its collider is added once it is black).
    engine::Ref<engine::GameObject> levelImg;
    // The answer slots: each with the child "img" (at scale 0 until it pops up), a box collider, A15Answer.
    std::vector<engine::Ref<engine::GameObject>> answers;
    // The appear and hide sounds.
    engine::Ref<engine::AudioSource> hien;
    engine::Ref<engine::AudioSource> an;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;

    // The library's answer: the pictures in random order, one of them the silhouette.
    void Solve(std::vector<LibraryItemPtr> found);
    // The show, the silhouette and the pop-ups; answer taps open after the last.
    engine::Routine Effect();
    // Wait, then the end report (run on the right slot).
    engine::Routine DoneGame();

    // Fade the large picture to black (`black`) or back to its colours, over the fade's time.
    void fadeLevelImg(bool black);
    bool checkGame() const { return flow_.checkGame(); }
    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine DowloadData(std::vector<std::string> keys);
    void setAnswerCollidersEnabled(bool on);
    std::string whyUnplayable(const A15CustomData& record) const;

    GameFlow flow_;
};

// The large picture's fade time.
inline constexpr float kA15FadeSeconds = 0.5f;

} // namespace kibo
