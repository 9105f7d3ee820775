#include "games/memory/a6/A6Controller.h"

#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/WordByLanguage.h"

namespace kibo {

void A6Controller::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

void A6Controller::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const A6CustomData* record = levelRecord(data.get(), level);
    if (record->cardName.empty()) {
        flow_.cannotPlay("Level cannot be played: no pictures");
        return;
    }
    // Run on the game, so the answer is dropped when the game is gone.
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        record->cardName, [this](std::vector<LibraryItemPtr> items) { OnDownloadDone(items); }));
}

void A6Controller::OnDownloadDone(const std::vector<LibraryItemPtr>& items) {
    for (const LibraryItemPtr& item : items) {
        if (!item) {
            flow_.cannotPlay("Level cannot be played: a library item is missing");
            return;
        }
        SpriteCards.push_back(item->image);
        // INDO has no word of its own here: pairs are heard only as right sounds.
        SoundCards.push_back(wordSound(item.get(), LanguageScript::current(), IndoWord::Silent));
    }
    if (const std::string why = whyUnplayable(SpriteCards, SoundCards.size()); !why.empty()) {
        flow_.cannotPlay("Level cannot be played: " + why);
        return;
    }
    DealCards();
    flow_.ready();
}

void A6Controller::SetupGame(int) {
    flow_.playOrEnd(*this, EffectStartGame());
}

} // namespace kibo
