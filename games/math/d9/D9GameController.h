// Equation slot machine (D9): an equation with a blank beside a slot machine whose reels bring the answers;
// the child taps the answer for the blank.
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
#include "games/math/d9/D9Level.h"

namespace kibo {

// The slot-machine controller.
class D9GameController : public engine::Cloneable<D9GameController, KiboGame> {
public:
    std::shared_ptr<D9Level> D9data;
    // The equation: "Pos1", "Pos2", "Dau", "NumY" (its "Num"), "OTrong" and "NumX".
    engine::Ref<engine::GameObject> phepTinh;
    // The blank (its "numT"/"Num" holds the right answer, shown by the right tap).
    engine::Ref<engine::GameObject> oTrong;
    // The known operand (its "Num").
    engine::Ref<engine::GameObject> NumX;
    // The slots (each with a D9Answer, "da" and "Da").
    std::vector<engine::Ref<engine::GameObject>> answers;
    AnswerLock answerIsAble{false};
    // The lever and its pictures, pulled and at rest.
    engine::Ref<engine::GameObject> cangat;
    SpritePtr gat;
    SpritePtr nor;
    engine::Ref<engine::AudioSource> quaySo;
    engine::Ref<engine::AudioSource> chonDung;
    // The known operand, the sign and the result.
    std::string Number1;
    std::string dau;
    std::string Number2;

    void SetupVid(int level) override;
    // Ready at once; a record that is malformed, lacks answers for the slots or lacks the right answer
    // among them cannot be played.
    void SetupGameData(int level) override;
    void SetupGame(int level) override;

    // The equation, the lever, the reels, then taps.
    engine::Routine SetupPT(int level);
    // The stones spin one after another 0.25 s apart; ends 0.5 s after the last began.
    engine::Routine SetupAnswer(int level);
    // One stone spinning to a stop, in fixed steps of 0.01 s whatever the frame rate.
    engine::Routine DAFall(engine::Ref<engine::GameObject> da);
    // 2 s, then the end report (run by the right slot).
    engine::Routine DoneGame();
    // The figures' dance on the right answer.
    void playFigures();

    void remapReferences(const engine::Remap& r) override;

private:
    GameFlow flow_;
};

// One step of a spinning stone: seconds per step, the first speed, the spin's length and the wrap line.
struct D9Reel {
    static constexpr double kStepSeconds = 0.01;
    static constexpr float kStartSpeed = 0.5f;
    static constexpr double kSpinSeconds = 2.0;
    static constexpr float kWrapDepth = 4.0f;
    static constexpr float kSpinSlowing = 0.05f;
    static constexpr float kSettleSlowing = 0.01f;
    static constexpr float kRestReach = 0.1f;
};

} // namespace kibo
