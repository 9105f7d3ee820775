// What goes with it (B57): a board shows a picture and the child taps the one of three answers that goes
// with it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/AnswerRing.h"
#include "framework/games/GameFlow.h"
#include "games/observation/b57/PictureChoiceLevel.h"

namespace kibo {

// Taps are governed by the answers' circle colliders alone: on as authored, off for 2 s after a wrong
// tap, off for good after the right one.
class B57Controller : public engine::Cloneable<B57Controller, KiboGame> {
public:
    // The level set.
    std::shared_ptr<B57Level> data;
    // Board, right, wrong 1, wrong 2 (filled when the library answers).
    std::vector<SpritePtr> sprites;
    // The look an answer takes when it is tapped right.
    SpritePtr correct;
    // The three answers: own sprite the frame, child 0 the picture, a circle collider, the ring, B57OnClick.
    std::vector<engine::Ref<engine::GameObject>> Answers;
    // Shows the board picture on its sprite.
    engine::Ref<engine::GameObject> Board;
    // Backdrop choices, shown on the controller's own sprite.
    std::vector<SpritePtr> bg;
    // One of them plays when the answer pictures appear.
    std::vector<ClipPtr> audioRandom;
    // The right picture's word in the learning language (none for INDO).
    ClipPtr Sound;

    bool checkGame() const { return flow_.checkGame(); }

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    // The library's answer, in key order (null for a missing key).
    void OnDownloadDone(const std::vector<LibraryItemPtr>& a);
    // Mix the answer places and let the pictures appear.
    void createRandomPostion();
    // Judge a tap on `obj` (run on the answer).
    engine::Routine CheckWin(engine::GameObject* obj);
    // The wrong tap's blink of `ring` (run on the controller).
    engine::Routine Effect(engine::Ref<AnswerRing> ring);

    void remapReferences(const engine::Remap& r) override;

private:
    GameFlow flow_{GameFlow::Generator::None};
};

} // namespace kibo
