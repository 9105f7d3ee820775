#include "shell/menu/LessonReward.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "framework/core/LoadingScript.h"
#include "framework/core/PrefsExtra.h"
#include "framework/lesson/KiboGameManager.h"
#include "shell/menu/ChoseLessonScript.h"
#include "shell/menu/MenuPrefs.h"
#include "shell/menu/ViewManager.h"
#include "shell/menu/homeScript.h"
#include "shell/menu/menuBarScript.h"
#include "shell/server/DBService.h"
#include "shell/server/DBUser.h"
#include "shell/server/KiboAPI.h"
#include "shell/server/ServerReply.h"

namespace kibo {
namespace {

DBUser* dbUser() {
    DBService* service = DBService::Instance();
    return service ? service->dbUser.get() : nullptr;
}

// "False" or "false": the profile does not own the medal yet.
bool medalMissing(const std::string& reply) {
    auto parsed = ServerReply::parse(reply);
    const std::string data = parsed ? parsed->text("data").value_or("") : "";
    return data == "False" || data == "false";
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
                            load->end();
                            if (!ok || !medalMissing(reply)) return;
                            menu->Show(menu->rewardMedalView.get(), false);
                            DBUser* creator = dbUser();
                            if (!creator) return;
                            creator->CreateNewMedal(
                                name, DBCallback(menu.get(), [menu](bool created, const std::string& answer) {
                                    auto parsed = ServerReply::parse(answer);
                                    if (created && parsed && parsed->isSuccess()) {
                                        finishLessonReward(*menu);
                                        return;
                                    }
                                    // A refused or failed creation earns nothing; the child is not left on
                                    // the medal screen.
                                    engine::Log::warning("lesson reward: the medal was not created");
                                    menu->Show<homeScript>(false);
                                }));
                        }));
}

} // namespace

void runLessonReward(ViewManager& vm) {
    KiboGameManager* gm = KiboGameManager::Instance();
    const std::string name = gm ? gm->currentLessonName : std::string();
    auto load = std::make_shared<LoadingTicket>(LoadingTicket::begin(true));
    if (isSignedIn()) {
        rewardSignedIn(vm, name, load);
        return;
    }
    const char* key = learnedListKey(learningLanguage());
    std::vector<std::string> learned = PrefsExtra::GetList<std::string>(key);
    load->end();
    if (std::find(learned.begin(), learned.end(), name) != learned.end()) {
        vm.Show<ChoseLessonScript>(true);
        return;
    }
    learned.push_back(name);
    PrefsExtra::SetList(key, learned);
    finishLessonReward(vm);
}

void finishLessonReward(ViewManager& vm) {
    if (menuBarScript* bar = menuBarScript::Find()) bar->OnHomeButtonClick();
    KiboGameManager* gm = KiboGameManager::Instance();
    ChoseLessonScript* map = vm.GetView<ChoseLessonScript>();
    if (gm && gm->isRewardCurrLesson && map) vm.startRoutine(map->RewardLesson());
    vm.Show<ChoseLessonScript>(true);
}

} // namespace kibo
