/*
 * Decides after a lesson whether a sticker is due and leads the child onwards. runRewardStep opens
 * a loading ticket and takes one of two paths. Signed in, the server is asked whether the medal is
 * missing and then to create it; the device's learned list is not touched. Signed out, that list
 * decides, and a random sticker is picked from the server's list. Both paths meet in
 * presentSticker, whose routine downloads the picture under a ticket of its own and passes it to
 * the reward screen. Each path ends the first ticket before it changes the screen.
 */
#include "shell/rewards/RewardStep.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/LoadingScript.h"
#include "framework/core/PrefsExtra.h"
#include "framework/lesson/KiboGameManager.h"
#include "shell/menu/ChoseLessonScript.h"
#include "shell/menu/LessonReward.h"
#include "shell/menu/MenuPrefs.h"
#include "shell/menu/ViewManager.h"
#include "shell/menu/homeScript.h"
#include "shell/menu/menuBarScript.h"
#include "shell/rewards/PictureDownload.h"
#include "shell/rewards/RewardStikerScript.h"
#include "shell/server/DBService.h"
#include "shell/server/DBUser.h"
#include "shell/server/KiboAPI.h"
#include "shell/server/ServerReply.h"

namespace kibo {
namespace {

// Status of a created medal.
constexpr int kMedalCreated = 1;

DBUser* dbUser() {
    DBService* service = DBService::Instance();
    return service ? service->dbUser.get() : nullptr;
}

// "False" or "false": the profile does not own the medal yet.
bool medalMissing(bool ok, const std::string& reply) {
    // A failed check is treated like an owned medal, so no creation is attempted on an uncertain
    // answer. An unreadable reply gives empty data and ends the same way.
    if (!ok) return false;
    auto parsed = ServerReply::parse(reply);
    const std::string data = parsed ? parsed->text("data").value_or("") : "";
    return data == "False" || data == "false";
}

// No sticker and no star: the child goes on from home.
void backHome(ViewManager& vm) {
    if (menuBarScript* bar = menuBarScript::Find())
        bar->OnHomeButtonClick();
    else
        vm.Show<homeScript>(false);
}

void presentSticker(ViewManager& vm, const std::string& url) {
    vm.startRoutine(DelayGetStiker(url));
}

void createMedal(engine::Ref<ViewManager> menu, const std::string& name) {
    DBUser* user = dbUser();
    if (!user) return backHome(*menu);
    user->CreateNewMedal(name, DBCallback(menu.get(), [menu](bool ok, const std::string& reply) {
                             auto parsed = ok ? ServerReply::parse(reply) : std::nullopt;
                             // A reply that arrives is not yet a success: a refusal such as status
                             // "0" comes here too and must fall through to the way home.
                             if (parsed && parsed->integer("status") == kMedalCreated) {
                                 // A missing picture address still counts as a reward. The empty
                                 // URL makes the download fail, and the sticker is presented with
                                 // the default picture.
                                 presentSticker(*menu, parsed->text("data.image_unlock").value_or(""));
                                 return;
                             }
                             // A refused or failed creation earns nothing, and the medal screen is left.
                             engine::Log::warning("lesson reward: the medal was not created");
                             backHome(*menu);
                         }));
}

void rewardSignedIn(ViewManager& vm, const std::string& name, std::shared_ptr<LoadingTicket> load) {
    DBUser* user = dbUser();
    if (!user || prefs().getString(KiboAPI::SUB_ACCOUNT_ID).empty()) {
        engine::Log::warning("lesson reward: no child profile selected; no medal asked for");
        load->end();
        return;
    }
    engine::Ref<ViewManager> menu(&vm);
    user->CheckGetMedal(name, DBCallback(&vm, [menu, name, load](bool ok, const std::string& reply) {
                            // Ended before the reply is looked at, so the overlay comes down for
                            // every outcome.
                            load->end();
                            if (!medalMissing(ok, reply)) return;
                            // The medal screen goes up first because createMedal can return home
                            // at once when there is no user; in the reverse order the medal screen
                            // would cover home.
                            menu->Show(menu->rewardMedalView.get(), false);
                            createMedal(menu, name);
                        }));
}

// Append `name` to the learned list under `key` unless it is there.
void recordLearned(const char* key, const std::string& name) {
    std::vector<std::string> learned = PrefsExtra::GetList<std::string>(key);
    if (std::find(learned.begin(), learned.end(), name) != learned.end()) return;
    learned.push_back(name);
    PrefsExtra::SetList(key, learned);
}

void rewardSignedOut(ViewManager& vm, const std::string& name, std::shared_ptr<LoadingTicket> load) {
    // The key is fixed when the step starts and captured below, so the lesson is recorded in the
    // list that was checked even if the language changes during the request.
    const char* key = learnedListKey(learningLanguage());
    const std::vector<std::string> learned = PrefsExtra::GetList<std::string>(key);
    // A lesson already in the list earns nothing again: straight to the map, with no request.
    if (std::find(learned.begin(), learned.end(), name) != learned.end()) {
        load->end();
        vm.Show<ChoseLessonScript>(true);
        return;
    }
    engine::Ref<ViewManager> menu(&vm);
    auto afterList = [menu, name, key, load](bool ok, const std::string& reply) {
        load->end();
        // The lesson counts on this device whatever the sticker list holds.
        recordLearned(key, name);
        auto parsed = ok ? ServerReply::parse(reply) : std::nullopt;
        const engine::Json* list = parsed ? parsed->at("data") : nullptr;
        if (!list || !list->is_array() || list->empty()) {
            engine::Log::warning("lesson reward: no sticker to show");
            // Without a sticker the presentation is skipped, but the lesson's reward is still
            // finished.
            finishLessonReward(*menu);
            return;
        }
        // The list is known to have an entry here, so the index is valid. The pick is random and
        // does not depend on the lesson's name.
        const int index = engine::Random::shared().index(static_cast<int>(list->size()));
        presentSticker(*menu,
                       engine::asText(engine::findMember((*list)[index], "image_unlock")).value_or(""));
    };
    if (DBUser* user = dbUser())
        user->GetAllStiker(DBCallback(&vm, afterList));
    else
        afterList(false, {});
}

} // namespace

void runRewardStep(ViewManager& vm) {
    KiboGameManager* gm = KiboGameManager::Instance();
    const std::string name = gm ? gm->currentLessonName : std::string();
    auto load = std::make_shared<LoadingTicket>(LoadingTicket::begin(true));
    if (isSignedIn())
        rewardSignedIn(vm, name, load);
    else
        rewardSignedOut(vm, name, load);
}

// The URL is taken by value because the coroutine goes on after the caller's string is gone.
engine::Routine DelayGetStiker(std::string url) {
    LoadingTicket load = LoadingTicket::begin(true);
    PictureDownload download = downloadPicture(url);
    co_await download.done;
    load.end();
    // Looked up only after the wait, since the menu may have gone away during the download.
    ViewManager* vm = ViewManager::Find();
    if (!vm) co_return;
    if (RewardStikerScript* screen = vm->GetView<RewardStikerScript>())
        screen->RewardStiker(download.picture());
    else
        finishLessonReward(*vm);
}

} // namespace kibo
