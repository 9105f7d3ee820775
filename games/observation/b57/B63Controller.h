// Find the twins (B63): pictures pop in one by one, two of them the same, and the child picks the two.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/observation/b57/PictureChoiceLevel.h"

namespace kibo {

// Taps open when the colliders are added after the pop-in; a picked answer stays closed until its try is
// reset; all close for good once the pair is found.
class B63Controller : public engine::Cloneable<B63Controller, KiboGame> {
public:
    // The level set.
    std::shared_ptr<B63Level> data;
    // PhotoTrue's picture, then each PhotoFalse picture (filled when the library answers).
    std::vector<SpritePtr> sprites;
    // The answer places (reordered at SetupGameData): own sprite the picture, B63OnClick.
    std::vector<engine::Ref<engine::GameObject>> Answers;
    // Backdrop choices, shown on the controller's own sprite.
    std::vector<SpritePtr> bg;
    // One plays at each pop-in step.
    std::vector<ClipPtr> AudioRandom;
    // The pick sound.
    ClipPtr ChonHinh;
    // Picks made in the current try, and picks of the twin picture among them.
    int indexCount = 0;
    int indexCheckWin = 0;
    // The record's PhotoTrue.
    std::string NameTrue;

    bool checkGame() const { return flow_.checkGame(); }
    // Whether the pair has been found.
    bool isWon() const { return won_; }
    // Whether the pop-in has ended and the answers take taps.
    bool isOpen() const { return open_; }

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    // The library's answer, in key order (null for a missing key).
    void OnDownloadDone(const std::vector<LibraryItemPtr>& a);
    // Put the answer places in random order (the whole-range swap shuffle).
    void Shuffle();
    // The pop-in, then the colliders.
    engine::Routine setUpPos();
    // Judge a pick of `obj` (run on the answer).
    engine::Routine CheckWin(engine::GameObject* obj);

    void remapReferences(const engine::Remap& r) override { r(Answers); }

private:
    GameFlow flow_{GameFlow::Generator::None};
    bool won_ = false;
    bool open_ = false;
};

} // namespace kibo
