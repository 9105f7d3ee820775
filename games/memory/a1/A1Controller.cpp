/*
 * Prepares a level in two stages: the counts are checked and the picture cards marked, then a
 * coroutine awaits the library item and builds the cards from its picture and word. SetupGameData
 * has to finish before SetupGame, because the deal only moves cards that createCards has already
 * put in `list`. A missing item still reports ready, but with the level marked as not playable and
 * no cards made.
 */
#include "games/memory/a1/A1Controller.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryFetch.h"
#include "framework/games/WordByLanguage.h"

namespace kibo {

void A1Controller::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

void A1Controller::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const A1CustomData* record = levelRecord(data.get(), level);
    if (!markCards(record->amount, record->amountCard)) {
        flow_.cannotPlay();
        return;
    }
    Check = true;
    startRoutine(fetchPicture(record->cardName));
}

engine::Routine A1Controller::fetchPicture(std::string key) {
    OnDownloadDone(co_await fetchLibraryItem(this, std::move(key)));
}

void A1Controller::OnDownloadDone(LibraryItemPtr item) {
    engine::Log::info("done");
    if (!item) {
        engine::Log::error("No Sprite");
        flow_.markCannotPlay();
    } else {
        ImgCard = item->image;
        // INDO has no word of its own here: the finds are heard only as right sounds.
        SoundCard = wordSound(item.get(), LanguageScript::current(), IndoWord::Silent);
        createCards();
    }
    flow_.ready();
}

void A1Controller::SetupGame(int) {
    flow_.playOrEnd(*this, CreateEffect());
}

void A1Controller::onLastFind() {
    engine::GameObject* container = gameObject()->findChild("Game");
    if (!container) return;
    // Flip reopens Check about 0.5 s after the last find, while CheckWin ends the level 3.75 s
    // after it; the disabled colliders block taps in between.
    for (const auto& card : container->children())
        if (auto* collider = card->getComponent<engine::Collider>()) collider->setEnabled(false);
}

} // namespace kibo
