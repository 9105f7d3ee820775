// The hidden part (B60): a white patch covers one part of a picture and the child taps the frame that shows
// the covered part.
#pragma once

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
#include "games/observation/b60/B60Level.h"

namespace kibo {

// The hidden-part controller: fetches the picture, lays the frames out over random candidate places and
// shows them at SetupGame.
class B60GameController : public engine::Cloneable<B60GameController, KiboGame> {
public:
    // The level set.
    std::shared_ptr<B60Level> B60data;
    // Backdrop choices.
    std::vector<SpritePtr> background;
    // The answer frames in their authored order.
    std::vector<engine::Ref<engine::GameObject>> answers;
    // Candidate places on the picture, put in random order; at least as many as answers.
    std::vector<engine::Ref<engine::GameObject>> imgPos;
    // The white patch over one part of the picture.
    engine::Ref<engine::GameObject> whiteImage;
    // The tap lock: opens once the level is laid out.
    AnswerLock answerIsAble{false};
    // Choices of the answer-appear sound, and its output.
    std::vector<ClipPtr> xuatHienClips;
    engine::Ref<engine::AudioSource> xuatHien;
    // The picture's word.
    ClipPtr sound;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    // The library's answer (null: missing item or failed load).
    void Solve(LibraryItemPtr item);
    // Lay the level out: each frame shows one candidate part, the patch covers the right frame's part.
    void SetupLevel();
    // The frames appear one after another, each with the appear sound.
    engine::Routine Effect();
    // Wait, then the end report.
    engine::Routine DoneGame();

    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine fetchPicture(std::string key);

    // The reports, the level's playability and every random draw (`ran`).
    GameFlow flow_;
};

} // namespace kibo
