/*
 * Makes repeated reports to KiboGameManager harmless: each flag is set before the manager is
 * called, so a call re-entering from there finds it set and returns false.
 */
#include "framework/games/GameReports.h"

#include "framework/lesson/KiboGameManager.h"

namespace kibo {

bool ReadyOnce::report() {
    if (*reported_) return false;
    *reported_ = true;
    KiboGameManager::Instance()->DownloadDataDone();
    return true;
}

bool EndOnce::end(bool cheer) {
    if (*ended_) return false;
    *ended_ = true;
    KiboGameManager::Instance()->DoneGame(KiboGameManager::kGameWon, cheer);
    return true;
}

engine::Routine EndOnce::endAfter(double seconds, bool cheer) {
    co_await engine::wait(seconds);
    end(cheer);
}

} // namespace kibo
