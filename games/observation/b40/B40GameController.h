// The labelled jar (B40): four labelled jars jump in; the child taps the one with the level's picture.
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
#include "games/observation/b40/B40Level.h"

namespace kibo {

class B40GameController : public engine::Cloneable<B40GameController, KiboGame> {
public:
    // Jars a level labels: the right one and three others.
    static constexpr int kJars = 4;

    std::shared_ptr<B40Level> B40data;
    // "GameZone/Jar1" to "Jar4".
    std::vector<engine::Ref<engine::GameObject>> jars;
    // The jar lock: closed until the jars are in, during a wrong answer's half second and after the right
    // one.
    AnswerLock jarIsAble{false};
    // The right jar's look after the tap.
    SpritePtr correctImg;
    engine::Ref<engine::GameObject> poof;
    engine::Ref<engine::GameObject> virus;
    std::vector<ClipPtr> clips;
    engine::Ref<engine::AudioSource> xuatHien;

    bool checkGame() const { return flow_.checkGame(); }

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    // The library's answer: the labels (null items: missing content).
    void Solve(const std::vector<LibraryItemPtr>& items);
    // The jars jump onto their places; then they take taps.
    engine::Routine SetupLevel();
    // The end report (after the right jar's effects).
    void endLevel() { flow_.end(); }

    void remapReferences(const engine::Remap& r) override;

private:
    GameFlow flow_;
};

} // namespace kibo
