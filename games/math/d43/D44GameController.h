// Make the number D44: a boat sails in with `coSan` pictures; the child drags pictures off into the sea
// until the boat holds `max` and presses the check button. A hand hint comes back after 5 s without a press.
#pragma once

#include <memory>

#include "engine/anim/Skeleton.h"
#include "games/math/d43/D43Level.h"
#include "games/math/d43/MakeNumberController.h"

namespace kibo {

class D44But;

class D44GameController : public engine::Cloneable<D44GameController, MakeNumberController> {
public:
    // The level set.
    std::shared_ptr<D44Level> D44data;
    // The animated background, the sea and the boat (slots under "ani"/"bf"), the button, the hand.
    engine::Ref<engine::SkeletonAnimation> bg;
    engine::Ref<engine::GameObject> seaField;
    engine::Ref<engine::GameObject> boat;
    engine::Ref<D44But> but;
    engine::Ref<engine::GameObject> tay;
    // The boat arriving and leaving.
    engine::Ref<engine::AudioSource> thuyenVao;
    engine::Ref<engine::AudioSource> thuyenRa;
    // The level number (nothing reads it).
    int LevelGame = 0;
    // Seconds since the last press.
    float timeSinceLastClick = 0;
    // The end has begun (stops the idle timer).
    bool EndGame = false;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    // End a level that cannot be played; else the boat arrives and the word waits for the tutorial's end.
    void SetupGame(int level) override;
    // Any press restarts the idle count.
    void update() override;

    // The boat sails in with its pictures, then play opens with the hint and the idle timer.
    engine::Routine SetupLevel();
    // Two sweeps of the hand from the boat to the sea.
    engine::Routine HuongDan();
    // The hint again after every 5 s without a press, until the end.
    engine::Routine CheckTimer();
    // The word, the boat leaves, the end.
    engine::Routine DoneGame();
    void Check() override;

    void remapReferences(const engine::Remap& r) override;

protected:
    bool fitsScene(int coSan, int max) const override;
    void Solve(const std::vector<LibraryItemPtr>& items) override;

private:
    engine::GameObject* slotHolder(const engine::Ref<engine::GameObject>& container) const;
};

} // namespace kibo
