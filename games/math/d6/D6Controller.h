// Feed the characters (D6): three characters show numbers and own groups of that many items, but the groups
// stand before the wrong characters; the child drags each group to the character whose number is its count.
// After the third feed the game ends.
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
#include "games/math/d6/D6GameData.h"

namespace kibo {

class D6Controller : public engine::Cloneable<D6Controller, KiboGame> {
public:
    // The three item kinds.
    std::vector<engine::Ref<engine::GameObject>> Items;
    std::shared_ptr<D6GameData> data;
    int numberData = 0;
    // Groups still to be fed.
    int WinGame = 3;
    // Group i is a child of character i.
    std::vector<engine::Ref<engine::GameObject>> Collapse;
    std::vector<ClipPtr> audioRandom;
    // The record's numbers as text and their words (`NameSounds`, `Sounds`).
    WordBank words;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;
    void CreateItems(int numberData);
    void CreatePostion();
    void createRandomPostionDaDy();
    // A group was fed to its own character.
    void checkWin();
    // Speak `soundobj` 0.75 s later, when there is one.
    engine::Routine PlaySound(ClipPtr soundobj);
    bool checkGame() const { return flow_.checkGame(); }
    // The group standing at the place named `name` ("0", "1", "2").
    engine::GameObject* groupNamed(std::string_view name) const;

    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine createEffect();
    engine::Routine Sleep();

    GameFlow flow_;
    const D6Customdata* record_ = nullptr;
};

} // namespace kibo
