#include "games/memory/a1/A1Controller.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/WordByLanguage.h"

namespace kibo {

void A1Controller::SetupVid(int level) {
    setupVideosFor(data.get(), level);
}

void A1Controller::SetupGameData(int level) {
    const A1CustomData* record = levelRecord(data.get(), level);
    if (!record || !markCards(record->amount, record->amountCard)) {
        checkGame = true;
        ready_.report();
        return;
    }
    Check = true;
    engine::Ref<A1Controller> self(this);
    LibraryManager::Instance()->GetLibraryItem(this, record->cardName, [self](LibraryItemPtr item) {
        if (self) self->OnDownloadDone(std::move(item));
    });
}

void A1Controller::OnDownloadDone(LibraryItemPtr item) {
    engine::Log::info("done");
    if (!item) {
        engine::Log::error("No Sprite");
        checkGame = true;
    } else {
        ImgCard = item->image;
        // INDO has no word of its own here: the finds are heard only as right sounds.
        SoundCard = wordSound(item.get(), LanguageScript::current(), IndoWord::Silent);
        createCards();
    }
    ready_.report();
}

void A1Controller::SetupGame(int) {
    if (checkGame) {
        endUnplayable();
        return;
    }
    startRoutine(CreateEffect());
}

void A1Controller::onLastFind() {
    engine::GameObject* container = gameObject()->findChild("Game");
    if (!container) return;
    for (const auto& card : container->children())
        if (auto* collider = card->getComponent<engine::Collider>()) collider->setEnabled(false);
}

} // namespace kibo
