// The server settings supplied with the build: base addresses, the application key, the medal word and the
// links of the settings screen.
//
// File form (JSON, every member optional, unknown members ignored):
//   {"accountBaseUrl": "https://...", "configBaseUrl": "https://...", "contentBaseUrl": "https://...",
//    "avatarHost": "https://.../", "appKey": "<32 letters and digits>", "medalWord": "<7 lower-case
//    letters>", "appVersion": "1.2.3", "supportPhone": "<digits>", "supportEmail": "<address>",
//    "facebookPage": "https://...", "youtubeChannel": "https://...", "webSite": "https://...",
//    "zaloPage": "https://...", "shareStoreLink": "https://...", "rateStoreLink": "https://..."}
#pragma once

#include <filesystem>
#include <string>

namespace kibo {

// Name of the settings file the app reads at start.
inline constexpr const char* kServerSettingsFileName = "server-settings.json";
// Path under the content server's base address where the content bundles lie.
inline constexpr const char* kContentBundlePath = "/uploads/kibo-test/Android/";

// Server addresses and identities. The defaults point nowhere (the reserved .invalid domain) so a build
// without a settings file fails its requests instead of reaching a real server.
struct ServerSettings {
    // Account server, without a trailing slash.
    std::string accountBaseUrl = "https://account.kibo.invalid";
    // Configuration server, without a trailing slash.
    std::string configBaseUrl = "https://config.kibo.invalid";
    // Content server, without a trailing slash.
    std::string contentBaseUrl = "https://content.kibo.invalid";
    // Picture host the user's avatar name is appended to.
    std::string avatarHost = "https://avatar.kibo.invalid/";
    // Application key issued by the account server's operator (32 letters and digits); never logged.
    std::string appKey = "DUMMYAPPKEY000000000000000000000";
    // Medal signature word shared with the account server (7 lower-case letters); never logged.
    std::string medalWord = "xxxxxxx";
    // Version text sent as "app_info"; empty: the device's app version.
    std::string appVersion = {};

    // The settings screen's links, pointing nowhere by default like the servers: the support telephone
    // number and e-mail address, the maker's pages, the store link ending the share text and the store page
    // opened for rating.
    std::string supportPhone = "0000000000";
    std::string supportEmail = "support@kibo.invalid";
    std::string facebookPage = "https://facebook.kibo.invalid/";
    std::string youtubeChannel = "https://youtube.kibo.invalid/";
    std::string webSite = "https://www.kibo.invalid/";
    std::string zaloPage = "https://zalo.kibo.invalid/";
    std::string shareStoreLink = "https://store.kibo.invalid/app/kibo";
    std::string rateStoreLink = "https://store.kibo.invalid/app/kibo/rate";

    // The content server's bundle base: contentBaseUrl followed by kContentBundlePath.
    std::string contentBundleBase() const { return contentBaseUrl + kContentBundlePath; }
};

// The settings in `file` over the defaults. A missing or unreadable file, malformed JSON and members of
// the wrong type keep the defaults and are logged (by member name only, never by value); trailing
// slashes of the base addresses are removed.
ServerSettings loadServerSettings(const std::filesystem::path& file);

// The settings of the current world (provided as a ServerSettings service), else the defaults.
const ServerSettings& serverSettings();

} // namespace kibo
