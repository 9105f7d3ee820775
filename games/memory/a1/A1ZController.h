// Card memory A1Z: the picture and its word are the level record's own.
#pragma once

#include <memory>

#include "games/memory/a1/A1Level.h"
#include "games/memory/a1/CardMemoryController.h"

namespace kibo {

// The controller of A1Z.
class A1ZController : public engine::Cloneable<A1ZController, CardMemoryController> {
public:
    // The game's level set.
    std::shared_ptr<A1ZLevel> data;

    // End a level that cannot be played, or mark the cards, make them and start the deal.
    void SetupGame(int level) override;
    // Hand the level's record to the video manager; a level beyond the set or without data yet hands over
    // record 0. Either, or a record breaking the card rule, cannot be played.
    void SetupVid(int level) override;
    // Nothing to fetch: ready at once.
    void SetupGameData(int level) override;
    // The record's picture and word onto the cards, the cards at the deck, the deal.
    void OnDownloadDone(int level);
};

} // namespace kibo
