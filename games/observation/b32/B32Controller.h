// Spot the differences (B32): each difference found lights the next star; all found, the level ends.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/games/GameFlow.h"
#include "games/observation/b32/B32Level.h"

namespace kibo {

// The controller's object carries a box collider over the play area behind the spots: a tap there is wrong.
class B32Controller : public engine::Cloneable<B32Controller, KiboGame> {
public:
    std::shared_ptr<B32Level> data;
    // The stars, one per difference; all start switched off.
    std::vector<engine::Ref<engine::GameObject>> ngoiSao;
    // The level's picture, made by SetupGameData.
    engine::Ref<engine::GameObject> spam;
    int Differences = 0;
    // The lit star.
    SpritePtr SpCorrect;
    // Differences found so far.
    int index = 0;
    // The effect flying to the star; its first child is turned along the flight.
    engine::Ref<engine::GameObject> HieuUng;

    bool checkGame() const { return flow_.checkGame(); }

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;

    // A found difference (run on the spot): the effect flies from the tap point to the next star.
    engine::Routine correct(engine::Vec2 point);
    engine::Routine DoneGame();

    // A tap on the play area.
    void onPointerDown(const engine::PointerEvent& e) override;
    void remapReferences(const engine::Remap& r) override;

private:
    GameFlow flow_{GameFlow::Generator::None};
};

} // namespace kibo
