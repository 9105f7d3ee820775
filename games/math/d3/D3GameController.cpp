/*
 * Connects the shared numeral hunt to its two sources of text and speech. D3 fetches the number
 * word from the content library and reports ready when the answer is in, while D3Z takes text and
 * clip straight from its record. In both, SetupGame first ends an unplayable level and only then
 * reads the record and starts building the copies.
 */
#include "games/math/d3/D3GameController.h"

#include <string>

#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryFetch.h"
#include "framework/games/WordByLanguage.h"
#include "framework/sound/SoundManager.h"

namespace kibo {

void D3GameController::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

void D3GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const D3CustomData* record = levelRecord<D3CustomData>(data.get(), level);
    const std::string key = numberWordKey(record->num, LanguageScript::current());
    // The lambda captures nothing and takes its values as parameters, because parameters are
    // copied into the coroutine's frame. Captures would live in the temporary lambda, which is
    // gone by the time the fetch resumes.
    startRoutine([](D3GameController* self, std::string key) -> engine::Routine {
        self->Solve(co_await fetchLibraryItem(self, key));
    }(this, key));
}

void D3GameController::Solve(LibraryItemPtr item) {
    if (!item) {
        flow_.cannotPlay("no number word");
        return;
    }
    sound = numberWordSound(item.get(), LanguageScript::current());
    flow_.ready();
}

void D3GameController::SetupGame(int level) {
    if (flow_.endIfCannotPlay()) return;
    numberData = levelRecord<D3CustomData>(data.get(), level)->num;
    startRoutine(GenNum(std::to_string(numberData)));
}

void D3GameController::sayWord() {
    SoundManager::Instance()->PlaySound(sound);
}

void D3ZGameController::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

// Nothing has to be fetched, so ready is reported at once.
void D3ZGameController::SetupGameData(int) {
    flow_.ready();
}

void D3ZGameController::SetupGame(int level) {
    if (flow_.endIfCannotPlay()) return;
    const D3ZCustomData* record = levelRecord<D3ZCustomData>(data.get(), level);
    strData = record->str;
    clip = record->clip;
    startRoutine(GenNum(strData));
}

void D3ZGameController::sayWord() {
    SoundManager::Instance()->PlayEffect(clip);
}

} // namespace kibo
