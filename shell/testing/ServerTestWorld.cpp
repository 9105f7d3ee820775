/*
 * Sets up a world whose server addresses all share one base, and steps it against the real clock.
 * The constructor fills the settings and provides the services before it opens the scene and
 * creates the overlay and toast. The stepping functions sleep between frames to leave time for
 * real HTTP transfers.
 */
#include "shell/testing/ServerTestWorld.h"

#include <thread>

#include "shell/server/DBService.h"

namespace kibo::testing {

ServerTestWorld::ServerTestWorld(const std::string& serverBaseUrl) {
    settings.accountBaseUrl = serverBaseUrl;
    settings.configBaseUrl = serverBaseUrl;
    settings.contentBaseUrl = serverBaseUrl;
    settings.avatarHost = serverBaseUrl + "/avatars/";
    settings.appKey = kTestAppKey;
    settings.medalWord = kTestMedalWord;
    provide<engine::Preferences>(&prefs);
    provide<engine::SecretStore>(&secrets);
    provide<engine::DeviceInfo>(&device);
    provide<engine::Localization>(&localization);
    provide<engine::HttpClient>(&http);
    provide<ServerSettings>(&settings);
    openScene("MenuScenes");
    loading = LoadingScript::create(*this);
    toast = CustomToast::create(*this);
}

DBUser& ServerTestWorld::user() {
    return *DBService::Instance()->dbUser;
}

int ServerTestWorld::toastsShown() const {
    return toast ? static_cast<int>(toast->gameObject()->childCount()) : 0;
}

bool ServerTestWorld::stepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so one that already holds succeeds without a
    // step.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void ServerTestWorld::stepFor(std::chrono::milliseconds duration) {
    auto end = std::chrono::steady_clock::now() + duration;
    // A zero duration steps no frame, and the last step may run past the end.
    while (std::chrono::steady_clock::now() < end) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace kibo::testing
