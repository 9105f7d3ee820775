/*
 * A waiting screen that hides the menu bar while its one button leads home, through that bar if
 * there is one and otherwise directly through the view manager.
 */
#include "shell/rewards/RewardMedalScript.h"

#include "shell/menu/ConnectClick.h"
#include "shell/menu/ViewManager.h"
#include "shell/menu/homeScript.h"
#include "shell/menu/menuBarScript.h"

namespace kibo {

void RewardMedalScript::awake() {
    connectClick(btnHome, this, &RewardMedalScript::OnHomeClick);
}

void RewardMedalScript::Show() {
    View::Show();
    setMenuBar(false);
}

void RewardMedalScript::Hide() {
    // The menu bar is not switched back on here.
    View::Hide();
}

void RewardMedalScript::OnHomeClick() {
    if (menuBarScript* bar = menuBarScript::Find())
        bar->OnHomeButtonClick();
    else if (ViewManager* vm = ViewManager::Find())
        vm->Show<homeScript>(false);
}

} // namespace kibo
