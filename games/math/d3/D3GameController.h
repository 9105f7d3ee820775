// Find the numeral (D3): the number's copies and its spoken word from the content library.
#pragma once

#include <memory>

#include "games/math/d3/D3GameLevel.h"
#include "games/math/d3/NumeralHunt.h"

namespace kibo {

// The D3 controller: fetches the number word at SetupGameData and builds the level at SetupGame.
class D3GameController : public engine::Cloneable<D3GameController, NumeralHunt> {
public:
    // The level set.
    std::shared_ptr<D3GameLevel> data;
    // The level's number.
    int numberData = 0;
    // The spoken number word, or none.
    ClipPtr sound;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    // The library's answer for the number word (null: missing).
    void Solve(LibraryItemPtr item);

protected:
    void sayWord() override;
};

// The D3Z controller: the record's text and clip, nothing fetched.
class D3ZGameController : public engine::Cloneable<D3ZGameController, NumeralHunt> {
public:
    // The level set.
    std::shared_ptr<D3ZGameLevel> data;
    // The level's text and clip.
    std::string strData;
    ClipPtr clip;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;

protected:
    void sayWord() override;
};

} // namespace kibo
