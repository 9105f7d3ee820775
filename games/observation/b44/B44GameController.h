// Sort by colour (B44): ducks of two colours keep coming; the child drags each into the pen of its colour.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/games/GameFlow.h"
#include "games/observation/b44/B44Level.h"
#include "games/observation/b44/B44Pooler.h"

namespace kibo {

class B44GameController : public engine::Cloneable<B44GameController, KiboGame> {
public:
    // Places a pen has.
    static constexpr int kPenPlaces = 4;

    std::shared_ptr<B44Level> data;
    std::vector<engine::Color> colors;
    // Parent of the swimming ducks.
    engine::Ref<engine::GameObject> baseContainer;
    // The pens: sprites tinted with their colour, their children the four places; hidden until they slide in.
    engine::Ref<engine::GameObject> container1;
    engine::Ref<engine::GameObject> container2;
    engine::Color color1 = engine::Color::white();
    engine::Color color2 = engine::Color::white();
    ClipPtr clip1;
    ClipPtr clip2;
    // Where ducks appear.
    std::vector<engine::Ref<engine::GameObject>> poses;
    int trueDuckCount = 0;
    int trueDuck1Count = 0;
    int trueDuck2Count = 0;
    ClipPtr clipStart;
    ClipPtr clipSelectDuck;
    ClipPtr clipDuckBack;
    engine::Ref<B44Pooler> pooler;
    float minTimeRandom = 1.5f;
    float maxTimeRandom = 3.0f;

    bool checkGame() const { return flow_.checkGame(); }

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;

    // The spawner: the pens slide in, then a duck after every random wait, without end.
    engine::Routine DelayIngame();
    // The pens are shown outside their places and slide in.
    engine::Routine InGameEffect();
    engine::Routine DoneGame();
    // After each duck placed: both pens full ends the level.
    void Check();
    // A duck appears at a random place.
    engine::GameObject* spawnDuck();

    void remapReferences(const engine::Remap& r) override;

private:
    GameFlow flow_;
    bool ending_ = false;
};

} // namespace kibo
