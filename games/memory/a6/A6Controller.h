// Pair memory A6: the pictures and their words come from the content library by the record's keys.
#pragma once

#include <memory>
#include <vector>

#include "games/memory/a6/A6Level.h"
#include "games/memory/a6/PairMemoryController.h"

namespace kibo {

// The controller of A6.
class A6Controller : public engine::Cloneable<A6Controller, PairMemoryController> {
public:
    // The game's level set.
    std::shared_ptr<A6Level> data;

    // End a level that cannot be played, or start the show.
    void SetupGame(int level) override;
    // Hand the level's record (record 0 beyond the set) to the video manager.
    void SetupVid(int level) override;
    // Ask the library for the record's pictures.
    void SetupGameData(int level) override;
    // The library's answer in key order (null: missing item or failed load): the cards, then ready.
    void OnDownloadDone(const std::vector<LibraryItemPtr>& items);
};

} // namespace kibo
