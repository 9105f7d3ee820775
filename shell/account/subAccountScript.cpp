/*
 * Handles a tap on a profile tile. The add-profile tile opens the creation popup and does nothing
 * else; any other tile makes its profile the selected one, passing its own data to the account
 * screen and storing its index. The selection itself is kept in the account screen's subAccIndex,
 * which the tiles share.
 */
#include "shell/account/subAccountScript.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "framework/core/PrefsExtra.h"
#include "shell/account/accountInfoScript.h"
#include "shell/account/popupCreateUserInfo.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/ViewManager.h"
#include "shell/server/KiboAPI.h"

namespace kibo {
namespace {

// The mark is the tile's third child. An index outside the list, or a tile with fewer children, is
// skipped.
void showMark(accountInfoScript& account, int tile, bool on) {
    if (tile < 0 || tile >= static_cast<int>(account.subAccList.size())) return;
    engine::GameObject* obj = account.subAccList[static_cast<size_t>(tile)].get();
    if (obj && obj->childCount() > 2) obj->child(2)->setActive(on);
}

} // namespace

void subAccountScript::awake() {
    connectClick(engine::Ref<engine::ui::Button>(gameObject()->getComponent<engine::ui::Button>()), this,
                 &subAccountScript::Click);
}

void subAccountScript::Click() {
    ViewManager* vm = ViewManager::Find();
    if (!vm) return;
    if (isCreateNewSubAccount) {
        vm->Show<popupCreateUserInfo>(true);
        return;
    }
    accountInfoScript* account = vm->GetView<accountInfoScript>();
    if (!account) return;
    showMark(*account, index, true);
    showMark(*account, account->subAccIndex, false);
    account->subAccIndex = index;
    PrefsExtra::SetBool(KiboAPI::ISAGECHANGE, false);
    account->SetupSubAcc(index, id, ava, learnLang, gameObject());
    prefs().setInt(KiboAPI::SUB_ACCOUNT_INDEX, index);
}

} // namespace kibo
