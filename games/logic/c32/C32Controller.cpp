/*
 * Loads the pictures and words of a level with two items and an optional third. loadPictures asks
 * the library for the record's keys, and OnDownloadDone passes each item's picture and word to
 * takePicture by index, then shows the loose pictures. A missing item ends the game instead.
 */
#include "games/logic/c32/C32Controller.h"

#include "engine/core/Log.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryItems.h"
#include "framework/games/WordByLanguage.h"

namespace kibo {

const C32CustomData* C32Controller::record(int lv) const {
    return levelRecord<C32CustomData>(data.get(), lv);
}

void C32Controller::SetupVid(int lv) {
    if (!setupVideosFor(data.get(), lv, emptyWhenZero<C32CustomData>())) flow_.markCannotPlay();
}

bool C32Controller::hasThirdPicture(int lv) const {
    const C32CustomData* r = record(lv);
    return r && !r->Item3.empty();
}

std::string C32Controller::thirdPictureLog(int lv) const {
    const C32CustomData* r = record(lv);
    return r ? r->Item3 : std::string();
}

engine::Routine C32Controller::loadPictures() {
    const C32CustomData* r = record(level);
    // Without a record nothing is requested, so OnDownloadDone is not called from here.
    if (!r) co_return;
    std::vector<std::string> keys{r->Item1, r->Item2};
    // An empty third key means a level of two pictures, so it is left out of the request and not
    // reported as missing.
    if (!r->Item3.empty()) keys.push_back(r->Item3);
    co_await LibraryManager::Instance()->GetLibraryItems(
        keys, [this](const std::vector<LibraryItemPtr>& items) { OnDownloadDone(items); });
}

void C32Controller::OnDownloadDone(const std::vector<LibraryItemPtr>& items) {
    // Checked before the loop, which dereferences each item; this way no picture is taken from an
    // incomplete set.
    if (const auto missing = firstMissing(items)) {
        engine::Log::error(std::to_string(*missing) + " No Sprite Next Game");
        flow_.end();
        return;
    }
    const Lang lang = LanguageScript::current();
    for (size_t i = 0; i < items.size(); ++i)
        takePicture(i, items[i]->image, wordSound(items[i].get(), lang, IndoWord::Silent));
    showLoosePictures();
}

} // namespace kibo
