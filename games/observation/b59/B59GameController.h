// Same size (B59): the television shows the picture at one of four sizes and the child taps the answer of
// the same size.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/AnswerLock.h"
#include "framework/games/GameFlow.h"
#include "games/observation/b59/B59Level.h"

namespace kibo {

// The same-size controller: fetches the picture, builds the board in the first frame after it arrives and
// ends the level 2 s after the right answer.
class B59GameController : public engine::Cloneable<B59GameController, KiboGame> {
public:
    // Backdrop choices.
    std::vector<SpritePtr> background;
    // The level set.
    std::shared_ptr<B59Level> B59data;
    // The television; its child "Ani" shows the picture.
    engine::Ref<engine::GameObject> TV;
    // The four answers, put in random order at SetupGameData.
    std::vector<engine::Ref<engine::GameObject>> answers;
    // The picture.
    SpritePtr img;
    // 1 while the picture has arrived and the board is not built yet.
    int loadIdx = 0;
    // The tap lock: answers react only while it is open.
    AnswerLock answerIsAble{true};
    // Size factors by answer position.
    std::array<float, 4> sizes{1.3f, 1.0f, 0.7f, 0.4f};
    // Choices of the answer-appear sound, and its output.
    std::vector<ClipPtr> amThanhChung;
    engine::Ref<engine::AudioSource> amXuatHien;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    // The library's answer (null: missing item or failed load).
    void Solve(LibraryItemPtr item);
    // Start the end routine (the right answer's end).
    void ChooseCorrect();
    // The answers grow into view one after another, each with the appear sound.
    engine::Routine AnswerAppear();
    // Wait, then the end report.
    engine::Routine DoneGame();

    // Take the right answer: the lock closes for good and the end routine starts; false after the first.
    bool takeWin();
    // Whether the board has been built.
    bool isBoardBuilt() const { return boardBuilt_; }

    // Builds the board in the first frame the picture is there.
    void update() override;
    void remapReferences(const engine::Remap& r) override;

private:
    void buildBoard();
    engine::Routine fetchPicture(std::string key);

    // The reports, the level's playability and every random draw (`ran`).
    GameFlow flow_;
    bool boardBuilt_ = false;
};

} // namespace kibo
