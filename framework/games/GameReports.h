// The two reports every game makes to the lesson runner, each made at most once per game.
#pragma once

#include "engine/core/NotCopied.h"
#include "engine/core/Routine.h"

namespace kibo {

// Reports the game's data ready (KiboGameManager::DownloadDataDone) once; later calls do nothing. A copy
// made from a template starts unreported.
class ReadyOnce {
public:
    // Report the data ready; true when this call made the report.
    bool report();
    // Whether the report has been made.
    bool isReported() const { return *reported_; }

private:
    engine::NotCopied<bool> reported_;
};

// Ends the game (KiboGameManager::DoneGame(-20, cheer)) once; later calls do nothing. A copy made from a
// template starts not ended.
class EndOnce {
public:
    // End the game now; true when this call ended it. `cheer` false plays the congratulation without a
    // cheering voice.
    bool end(bool cheer = true);
    // A routine (run it on the game) that waits `seconds` and then ends the game.
    engine::Routine endAfter(double seconds, bool cheer = true);
    // Whether the game has been ended.
    bool hasEnded() const { return *ended_; }

private:
    engine::NotCopied<bool> ended_;
};

} // namespace kibo
