/*
 * Fills a grid with sticker pictures, either from the app-wide cache or by asking the server and
 * downloading them one by one. Initialize clears the grid and picks the source; a server reply
 * starts SetupStikerViaInternet, which adds cells and cache entries in step. The cache carries an
 * owner key and an expected count, and both must match before it is reused.
 */
#include "shell/rewards/StikerLibScript.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "framework/core/PrefsExtra.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/MenuPrefs.h"
#include "shell/menu/OtherAppDataStorer.h"
#include "shell/menu/ViewManager.h"
#include "shell/rewards/PictureDownload.h"
#include "shell/server/DBService.h"
#include "shell/server/DBUser.h"
#include "shell/server/KiboAPI.h"
#include "shell/server/ServerReply.h"

namespace kibo {

// The key changes with account, profile or grade, for example "12/34/B", so a cache filled for one
// child or grade is not shown for another.
std::string StikerLibScript::albumOwner() {
    if (!isSignedIn()) return {};
    const std::string profile = prefs().getString(KiboAPI::SUB_ACCOUNT_ID);
    if (profile.empty()) return {};
    return prefs().getString(KiboAPI::ACCOUNT_ID_STRING) + "/" + profile + "/" +
           gradeLetter(storedAge(), learningLanguage());
}

void StikerLibScript::awake() {
    connectClick(btnQuit, this, &StikerLibScript::OnQuitClick);
}

void StikerLibScript::Show() {
    setFirstChild(true);
    setMenuBar(false);
}

void StikerLibScript::Hide() {
    setFirstChild(false);
    setMenuBar(false);
}

void StikerLibScript::OnQuitClick() {
    if (ViewManager* vm = ViewManager::Find()) vm->ShowLastView();
}

void StikerLibScript::Initialize() {
    currIE.stop();
    currIE = {};
    // Makes a reply still under way outdated: if request 1 is pending when this becomes 2, its
    // callback compares 1 with 2 and returns.
    ++request_;
    // Starts at child 1 because child 0 is the template that addCell copies.
    if (engine::GameObject* container = stikerContainer.get()) world()->destroyChildren(container, 1);
    if (!isSignedIn()) return;
    const std::string owner = albumOwner();
    if (owner.empty()) {
        engine::Log::warning("sticker album: no child profile selected; the album stays empty");
        return;
    }
    OtherAppDataStorer* cache = OtherAppDataStorer::Instance();
    // A fill that stopped after 4 of 12 pictures leaves 4 against 12 and counts as incomplete. A
    // count of 0, before the first fill or after an empty list, also leads to a fetch.
    const bool complete = cache->stikerCount == static_cast<int>(cache->stikers.size()) &&
                          cache->stikerCount != 0 && cache->stikerOwner == owner;
    if (complete && !forceSetupViaInternet) {
        for (const auto& picture : cache->stikers)
            addCell(picture);
        return;
    }
    // One fetch uses the flag up; the early returns above for a missing sign-in or profile leave
    // it set for a later call.
    forceSetupViaInternet = false;
    DBService* service = DBService::Instance();
    DBUser* user = service ? service->dbUser.get() : nullptr;
    if (!user) return;
    const int request = request_;
    user->GetMedalCollectionByGradeLevel(
        gradeLetter(storedAge(), learningLanguage()),
        DBCallback(this, [this, request, owner](bool ok, const std::string& reply) {
            if (request != request_ || !ok) return;
            auto parsed = ServerReply::parse(reply);
            const engine::Json* list = parsed ? parsed->at("data") : nullptr;
            if (!list || !list->is_array()) return;
            // The routine takes its own copy of the list, since the parsed reply ends with this
            // callback while the downloads go on.
            currIE = startRoutine(SetupStikerViaInternet(*list, owner));
        }));
}

engine::Routine StikerLibScript::SetupStikerViaInternet(engine::Json stiker, std::string owner) {
    {
        OtherAppDataStorer* cache = OtherAppDataStorer::Instance();
        cache->stikers.clear();
        // The full count is stored before the first download, so an interrupted fill can be
        // recognised by its shorter picture list.
        cache->stikerCount = static_cast<int>(stiker.size());
        cache->stikerOwner = owner;
    }
    for (const engine::Json& item : stiker) {
        std::string url = engine::asText(engine::findMember(item, "image_unlock")).value_or("");
        // The locked picture stands in when the unlocked one is absent or empty.
        if (url.empty()) url = engine::asText(engine::findMember(item, "image_lock")).value_or("");
        PictureDownload download = downloadPicture(url);
        co_await download.done;
        // A missing picture ends this fill; the short cache makes the next Initialize fetch again.
        if (!download.picture()) break;
        addCell(download.picture());
        OtherAppDataStorer::Instance()->stikers.push_back(download.picture());
    }
    currIE = {};
}

void StikerLibScript::addCell(const engine::SpriteRef& picture) {
    engine::GameObject* cell = goStiker.get();
    engine::GameObject* container = stikerContainer.get();
    if (!cell || !container) return;
    engine::GameObject* copy = world()->instantiate(*cell, container);
    // The template is inactive, so its copy has to be switched on.
    copy->setActive(true);
    if (auto* image = copy->getComponent<engine::ui::Image>()) image->setSprite(picture);
}

void StikerLibScript::remapReferences(const engine::Remap& r) {
    r(goStiker);
    r(stikerContainer);
    r(btnQuit);
}

} // namespace kibo
