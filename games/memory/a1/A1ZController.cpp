#include "games/memory/a1/A1ZController.h"

#include "engine/core/Log.h"
#include "framework/games/LevelGuard.h"

namespace kibo {

void A1ZController::SetupVid(int level) {
    const A1ZCustomData* record = levelRecord(data.get(), level);
    if (!record) {
        engine::Log::info(std::string(kOutLevel));
    } else if (record->level == 0) {
        engine::Log::info("Chua co data level nay");
        record = nullptr;
    } else if (!isPlayable(record->amount, record->amountCard)) {
        record = nullptr;
    }
    if (!record) {
        checkGame = true;
        setupVideos(data ? data->GetItem(0) : nullptr, data.get());
        return;
    }
    setupVideos(record, data.get());
}

void A1ZController::SetupGameData(int) {
    ready_.report();
}

void A1ZController::SetupGame(int level) {
    const A1ZCustomData* record = levelRecord(data.get(), level);
    if (checkGame || !record || !markCards(record->amount, record->amountCard)) {
        endUnplayable();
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
