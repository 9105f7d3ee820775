// Counter boxes (D8): a sum or difference as text and answer boxes of tinted counters; the child taps the box
// that matches the text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/AnswerLock.h"
#include "framework/games/GameFlow.h"
#include "games/math/d8/D8Level.h"

namespace kibo {

class D8Answer;

// The counter-boxes controller.
class D8GameController : public engine::Cloneable<D8GameController, KiboGame> {
public:
    int gameLevel = 0;
    std::shared_ptr<D8Level> D8data;
    // The counter picture, found in LBD8.
    SpritePtr img;
    // The answer boxes (each with a D8Answer, "SpawnPos" and "Bor").
    std::vector<engine::Ref<engine::GameObject>> answers;
    // The text object (its child "Word" holds the text renderer).
    engine::Ref<engine::GameObject> pt;
    // The counter and strike-mark templates.
    engine::Ref<engine::GameObject> item;
    engine::Ref<engine::GameObject> gach;
    SpritePtr correctBor;
    SpritePtr wrongBor;
    // One is played as each box fills.
    std::vector<ClipPtr> audioClips;
    // The boxes take taps (closed while they fill and for 0.5 s after a wrong tap; for good after the right).
    AnswerLock answerIsAble{false};
    // The pictures the records' keyImg name.
    std::vector<SpritePtr> LBD8;

    void SetupVid(int level) override;
    // Ready at once; a record whose right box or boxes' counters are missing cannot be played.
    void SetupGameData(int level) override;
    void SetupGame(int level) override;

    // Take the picture named `key` and start the level; none of that name ends the game.
    void Solve(const std::string& key);
    // The text, then the boxes one after another, then taps.
    engine::Routine SetupLevel();
    // 2 s, then the end report (run by the right box).
    engine::Routine DoneGame();

    void remapReferences(const engine::Remap& r) override;

private:
    void fillBox(engine::GameObject& box, const D8Item& counters);

    GameFlow flow_;
};

} // namespace kibo
