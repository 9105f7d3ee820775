/*
 * Switches a settings tab by activating or deactivating the object it sits on.
 */
#include "shell/settings/settingView.h"

#include "engine/core/GameObject.h"
#include "shell/menu/ViewManager.h"

namespace kibo {

void settingView::Hide() {
    gameObject()->setActive(false);
}

void settingView::Show() {
    gameObject()->setActive(true);
}

void settingView::showWithBars() {
    gameObject()->setActive(true);
    // Without a view manager the tab still shows; a bar whose reference is null is skipped.
    if (ViewManager* vm = ViewManager::Find()) {
        if (engine::GameObject* bar = vm->menuBar.get()) bar->setActive(true);
        if (engine::GameObject* bar = vm->settingBar.get()) bar->setActive(true);
    }
}

} // namespace kibo
