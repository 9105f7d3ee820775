/*
 * Runs a level whose picture and word are already in its record, so nothing is loaded and the
 * cards are made in SetupGame, right before the deal starts. SetupVid rules out unplayable levels
 * beforehand, and SetupGame then ends them instead of dealing.
 */
#include "games/memory/a1/A1ZController.h"

#include "engine/core/Log.h"
#include "framework/games/LevelGuard.h"

namespace kibo {

void A1ZController::SetupVid(int level) {
    const A1ZCustomData* record = levelRecord(data.get(), level);
    if (record && record->level != 0) {
        if (!isPlayable(record->amount, record->amountCard)) flow_.markCannotPlay();
        setupVideos(record, data.get());
        return;
    }
    engine::Log::info(record ? std::string("Chua co data level nay") : std::string(kOutLevel));
    flow_.markCannotPlay();
    setupVideos(data ? data->GetItem(0) : nullptr, data.get());
}

void A1ZController::SetupGameData(int) {
    flow_.ready();
}

void A1ZController::SetupGame(int level) {
    const A1ZCustomData* record = levelRecord(data.get(), level);
    // The order matters: the record is known to be non-null before its counts are read, and marks
    // are drawn last.
    if (flow_.checkGame() || !record || !markCards(record->amount, record->amountCard)) {
        flow_.end();
        return;
    }
    Check = true;
    OnDownloadDone(level);
}

void A1ZController::OnDownloadDone(int level) {
    const A1ZCustomData* record = levelRecord(data.get(), level);
    if (!record) return;
    ImgCard = record->pic;
    SoundCard = record->sound;
    createCards();
    startRoutine(CreateEffect());
}

} // namespace kibo
