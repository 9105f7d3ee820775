// Count and tap (D28): copies of a library picture on fixed spots; the child taps the button with the count.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/AnswerLock.h"
#include "framework/games/GameFlow.h"
#include "games/math/d28/D28Button.h"
#include "games/math/d28/D28Level.h"

namespace kibo {

// The count-and-tap controller.
class D28GameController : public engine::Cloneable<D28GameController, KiboGame> {
public:
    using ButImg = D28ButImg;

    // The number of pictures shown.
    int numcorrect = 0;
    std::shared_ptr<D28Level> D28data;
    // The picture spots, in authored order.
    std::vector<engine::Ref<engine::GameObject>> spawnPos;
    // The buttons: the first after the level's shuffle is the right one.
    std::vector<engine::Ref<engine::GameObject>> buttons;
    // Button face pairs; button i takes pair i after the shuffle.
    std::vector<ButImg> butImgs;
    // Taps are taken (from the moment the last button has popped up).
    AnswerLock answerIsAble{false};
    // The sparkle of a right tap (a particle effect).
    engine::Ref<engine::GameObject> partiSys;
    SpritePtr levelImg;
    engine::Ref<engine::AudioSource> bam;
    engine::Ref<engine::AudioSource> nha;
    float scaleOffset = 0.25f;
    // The spoken count, or none.
    ClipPtr Sounds;

    void SetupVid(int level) override;
    // Labels the buttons and fetches the picture and the count's word; a record outside the template's
    // limits cannot be played.
    void SetupGameData(int level) override;
    void SetupGame(int level) override;

    engine::Routine DowloadData(int level);
    void Solve(const std::vector<LibraryItemPtr>& item);
    // The pictures grow, the buttons pop up 0.6 s apart in an order of their own, then taps.
    engine::Routine Opening();
    // 0.75 s, the count, then the end routine (at once without a word).
    engine::Routine PlaySound();
    // 3 s, then the end report.
    engine::Routine DoneGame();
    bool checkGame() const { return flow_.checkGame(); }

    void remapReferences(const engine::Remap& r) override;

private:
    GameFlow flow_;
};

} // namespace kibo
