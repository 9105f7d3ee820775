// Base of every mini-game controller: the component on the root of the game's template.
#pragma once

#include "engine/core/Component.h"

namespace kibo {

// The game contract: the runner calls SetupVid and SetupGameData right after creation, SetupGame once the
// videos and data are ready; `level` is 1-based and the same in all three calls.
class KiboGame : public engine::Component {
public:
    // Start play of the level.
    virtual void SetupGame(int level) = 0;
    // Hand the level's video record to the video manager.
    virtual void SetupVid(int level) = 0;
    // Load the level's content and report it ready.
    virtual void SetupGameData(int level) = 0;
};

} // namespace kibo
