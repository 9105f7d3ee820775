// Number train D42: an engine pulls five wagons carrying the level's numbers; the child drags loose wagons
// onto the empty places, and the train drives off when all five are filled.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "framework/games/WordBank.h"
#include "games/math/d42/D42Level.h"

namespace kibo {

class D42Toa;

class D42GameController : public engine::Cloneable<D42GameController, KiboGame> {
public:
    // The level number given to SetupGameData.
    int gameLevel = 0;
    // The level set.
    std::shared_ptr<D42Level> D42data;
    // The train: places "Pos1" to "Pos5" and the engine "head" ("img" and its wheels).
    engine::Ref<engine::GameObject> train;
    // The wagons (inactive), enough for the fixed and the loose ones.
    std::vector<engine::Ref<engine::GameObject>> toas;
    // The lock: a wagon may be picked up.
    bool toaIsAble = false;
    // The train's numbers of the record.
    std::vector<std::string> dayso;
    // The sound of the departure, and the appear sounds of the loose wagons.
    ClipPtr tauChay;
    std::vector<ClipPtr> XuatHien;
    // The words of `dapan` (`NameSounds`, `Sounds`).
    WordBank words;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;

    // The layout: fixed wagons in the train, options in the loose places, the plates grow, play opens.
    engine::Routine SetupLevel();
    // The departure, then the end.
    engine::Routine DoneGame();
    // The train place a wagon released now fits (empty, nearer than 0.5 on x and y, its number), or null.
    engine::GameObject* placeFor(const D42Toa& wagon) const;
    // The word of a placed number, 0.75 s later.
    engine::Routine sayWord(std::string text);
    // When every place holds a wagon: the lock closes and the departure starts (once).
    void checkTrain();
    // The train places 1 to 5 and the loose places.
    std::vector<engine::GameObject*> places() const;
    std::vector<engine::GameObject*> loosePlaces() const;
    bool checkGame() const { return flow_.checkGame(); }

    void remapReferences(const engine::Remap& r) override;

private:
    GameFlow flow_;
    bool departing_ = false;
};

} // namespace kibo
