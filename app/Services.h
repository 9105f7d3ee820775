// The services of the desktop program, made once and registered with the world.
//
// Registered with world.provide<T>(): engine::Platform (the whole set) and each of its services by its
// interface (DeviceInfo, Localization, Notifications, Permissions, FrontCamera, ShareSheet, ImagePicker,
// LinkOpener, AppControl; the engine's desktop services, with permissions that follow the capture device,
// shares that also go to the clipboard, and the content's localization table), Preferences (SQLite in the
// data directory), SecretStore (a private file in the data directory), HttpClient (libcurl; in the offline
// sample mode wrapped so the configuration request is answered from the shipped sample configuration),
// kibo::ServerSettings, kibo::ContentSettings, kibo::GameRegistry (every game of the games' table) and
// kibo::WallClock (the system clock). The world's HttpClient is pumped once a frame by the shell's HttpPump
// system alone; the bundle cache fetches file:// and http(s) bundles through it and maps each bundle's
// video links into the video system. The services must outlive the world: declare them before it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SecretStore.h"
#include "framework/content/AssetBundleManager.h"
#include "framework/content/GameRegistry.h"
#include "framework/core/Services.h"
#include "framework/games/ResourcePictures.h"
#include "shell/server/ServerSettings.h"

namespace app {

// Name of the localization table in the content directory.
inline constexpr const char* kLocalizationFile = "localization.json";

// What the services depend on.
struct ServiceOptions {
    // The content server's address without a trailing slash; empty: bundle loads fail.
    std::string contentServer;
    // The local content directory (the localization table, the sample configuration); may be empty.
    std::filesystem::path contentDir;
    // Server addresses and identities.
    kibo::ServerSettings server;
    // Whether a capture device exists (the microphone permission follows it).
    std::function<bool()> hasMicrophone;
};

// Owns the desktop services.
class AppServices {
public:
    AppServices() = default;
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // Make the services and register them with `world`.
    void install(engine::World& world, const ServiceOptions& options);
    // The platform services.
    engine::Platform& platform() { return platform_; }
    // Whether the configuration request is answered from the shipped sample configuration.
    bool isSampleConfigMode() const { return sampleConfig_; }
    // Make the preferences durable (before exit).
    void save();

private:
    void installHttp(engine::World& world, const ServiceOptions& options);

    engine::Platform platform_;
    std::unique_ptr<engine::Preferences> preferences_;
    std::unique_ptr<engine::SecretStore> secrets_;
    std::unique_ptr<engine::HttpClient> http_;
    kibo::ServerSettings server_;
    kibo::ContentSettings content_;
    kibo::GameRegistry games_;
    kibo::WallClock clock_;
    kibo::ResourcePictures resourcePictures_;
    bool sampleConfig_ = false;
};

// The server settings file in the user's configuration directory; empty when there is no such directory.
std::filesystem::path serverSettingsFile();
// The server settings of that file, or the built-in ones when it does not exist.
kibo::ServerSettings loadUserServerSettings();

} // namespace app
