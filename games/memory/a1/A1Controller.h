// Card memory A1: the picture and its word come from the content library by the record's key.
#pragma once

#include <memory>
#include <string>

#include "framework/core/KiboLibraryItem.h"
#include "games/memory/a1/A1Level.h"
#include "games/memory/a1/CardMemoryController.h"

namespace kibo {

// The controller of A1.
class A1Controller : public engine::Cloneable<A1Controller, CardMemoryController> {
public:
    // The game's level set.
    std::shared_ptr<A1Level> data;

    // End a level that cannot be played, or start the deal.
    void SetupGame(int level) override;
    // Hand the level's record (record 0 beyond the set) to the video manager.
    void SetupVid(int level) override;
    // Check the level, mark the picture cards and ask the library for the picture.
    void SetupGameData(int level) override;
    // The library's answer (null: missing item or failed load): the cards at the deck, then ready.
    void OnDownloadDone(LibraryItemPtr item);

protected:
    // After the last find no card answers taps any more.
    void onLastFind() override;

private:
    engine::Routine fetchPicture(std::string key);
};

} // namespace kibo
