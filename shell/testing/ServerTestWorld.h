// A test world wired for the account-server client: memory preferences and protected store, a fake
// device, the real HTTP client, the loading overlay and the toast, and settings pointing at a loopback
// server.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/net/CurlHttpClient.h"
#include "engine/platform/Localization.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SecretStore.h"
#include "engine/testing/FakePlatform.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/CustomToast.h"
#include "framework/core/LoadingScript.h"
#include "shell/server/DBUser.h"
#include "shell/server/ServerSettings.h"

namespace kibo::testing {

// Application key and medal word the test settings carry (32 letters and digits; 7 lower-case letters).
inline constexpr const char* kTestAppKey = "Kb7Q2mX9pL4vR8sT1wZ6yN3cF5hJ0dGa";
inline constexpr const char* kTestMedalWord = "sunrise";

// Records the callbacks of operations: how many came, and the last one's flag and text.
struct ReplyRecorder {
    int calls = 0;
    bool ok = false;
    std::string reply;
    // A callback that records into this recorder, which must outlive it.
    DBCallback callback() {
        return [this](bool o, const std::string& r) {
            ++calls;
            ok = o;
            reply = r;
        };
    }
};

class ServerTestWorld : public engine::testing::TestWorld {
public:
    // A world whose servers are at `serverBaseUrl`, with its services provided and its overlay and toast
    // manager made.
    explicit ServerTestWorld(const std::string& serverBaseUrl);

    engine::MemoryPreferences prefs;
    engine::MemorySecretStore secrets;
    engine::testing::FakeDeviceInfo device;
    engine::Localization localization;
    engine::CurlHttpClient http;
    ServerSettings settings;
    LoadingScript* loading = nullptr;
    CustomToast* toast = nullptr;

    // The operations (made on first use, as in the app).
    DBUser& user();
    // Toasts on screen now.
    int toastsShown() const;
    // Step frames, letting real time pass for the HTTP worker, until `done` holds; false after `limit`.
    bool stepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::milliseconds(5000));
    // Step frames for `duration` of real time.
    void stepFor(std::chrono::milliseconds duration);
};

} // namespace kibo::testing
