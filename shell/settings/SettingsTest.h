// Test fixture of the settings and promotion screens: the menu scene against the loopback servers, with
// link settings of its own, a bundle cache in a temporary directory and helpers to reach the screens.
#pragma once

#include <string>

#include "engine/content/BundleCache.h"
#include "engine/testing/TempDirectory.h"
#include "shell/menu/menuBarScript.h"
#include "shell/rewards/MenuServerTest.h"
#include "shell/settings/OtherAppScript.h"
#include "shell/settings/settingScript.h"
#include "shell/testing/ParentGateAnswers.h"

namespace kibo::testing {

class SettingsTest : public MenuServerTest {
protected:
    SettingsTest() {
        world.settings.supportPhone = "0901234567";
        world.settings.supportEmail = "help@kibo.example";
        world.settings.facebookPage = "https://social.kibo.example/kibo";
        world.settings.youtubeChannel = "https://videos.kibo.example/kibo";
        world.settings.webSite = "https://kibo.example/";
        world.settings.zaloPage = "https://chat.kibo.example/kibo";
        world.settings.shareStoreLink = "https://store.kibo.example/get";
        world.settings.rateStoreLink = "https://store.kibo.example/rate";
        engine::BundleCacheOptions options = world.system<engine::BundleCache>().options();
        options.root = cache.path();
        world.system<engine::BundleCache>().setOptions(options);
    }

    settingScript* settings() const { return views()->GetView<settingScript>(); }
    OtherAppScript* moreApps() const { return views()->GetView<OtherAppScript>(); }
    menuBarScript* bar() const { return menuBarScript::Find(); }
    // The settings screen's tab of type T.
    template <class T> T* tab() const {
        for (const auto& t : settings()->settingViews)
            if (T* found = dynamic_cast<T*>(t.get())) return found;
        return nullptr;
    }
    void tapUi(const engine::GameObject* obj) { menutest::tapUi(world, obj); }
    // Open a screen through its menu-bar button.
    void openSettings() { tapUi(bar()->btnSettings.get()); }
    void openMoreApps() { tapUi(bar()->btnMoreApps.get()); }
    // The promotion tiles shown now.
    std::vector<engine::GameObject*> tiles() const {
        std::vector<engine::GameObject*> out;
        for (const auto& child : moreApps()->itemContainer->children())
            out.push_back(child.get());
        return out;
    }

    engine::testing::TempDirectory cache;
};

} // namespace kibo::testing
