// Pair memory A6Z: the pictures and their words are the level record's own; the cards are made at SetupGame.
#pragma once

#include <memory>

#include "games/memory/a6/A6Level.h"
#include "games/memory/a6/PairMemoryController.h"

namespace kibo {

// The controller of A6Z.
class A6ZController : public engine::Cloneable<A6ZController, PairMemoryController> {
public:
    // The game's level set.
    std::shared_ptr<A6ZLevel> data;

    // End a level that cannot be played, or make the cards from the record and start the show.
    void SetupGame(int level) override;
    // Hand the level's record to the video manager; a level beyond the set or without data yet hands over
    // record 0. Either, or a record whose pictures and words cannot be played, cannot be played.
    void SetupVid(int level) override;
    // Nothing to fetch: ready at once.
    void SetupGameData(int level) override;
};

} // namespace kibo
