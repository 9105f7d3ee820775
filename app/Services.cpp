#include "app/Services.h"

#include "app/ClipboardShare.h"
#include "app/DesktopPermissions.h"
#include "engine/content/BundleCache.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/platform/Paths.h"
#include "engine/storage/SqlitePreferences.h"

namespace app {

namespace {

// Files in the app's data directory.
constexpr const char* kPreferencesFile = "preferences.db";
constexpr const char* kSecretsFile = "secrets";

} // namespace

AppServices::~AppServices() {
    save();
}

void AppServices::install(engine::World& world, const ServiceOptions& options) {
    platform_ = engine::Platform::desktop(world);
    platform_.permissions = std::make_shared<DesktopPermissions>(world, options.hasMicrophone);
    platform_.share = std::make_shared<ClipboardShareSheet>(platform_.share);

    const std::filesystem::path data = engine::dataDir();
    if (data.empty()) {
        engine::Log::warning("services: no home directory; preferences and sign-in last for this run only");
        preferences_ = std::make_unique<engine::MemoryPreferences>();
        secrets_ = std::make_unique<engine::MemorySecretStore>();
    } else {
        preferences_ = std::make_unique<engine::SqlitePreferences>(data / kPreferencesFile);
        secrets_ = std::make_unique<engine::FileSecretStore>(data / kSecretsFile);
    }
    http_ = std::make_unique<engine::CurlHttpClient>();

    world.provide<engine::Platform>(&platform_);
    world.provide<engine::DeviceInfo>(platform_.device.get());
    world.provide<engine::Localization>(platform_.localization.get());
    world.provide<engine::Notifications>(platform_.notifications.get());
    world.provide<engine::Permissions>(platform_.permissions.get());
    world.provide<engine::FrontCamera>(platform_.camera.get());
    world.provide<engine::ShareSheet>(platform_.share.get());
    world.provide<engine::ImagePicker>(platform_.imagePicker.get());
    world.provide<engine::LinkOpener>(platform_.links.get());
    world.provide<engine::AppControl>(platform_.app.get());
    world.provide<engine::Preferences>(preferences_.get());
    world.provide<engine::SecretStore>(secrets_.get());
    world.provide<engine::HttpClient>(http_.get());

    auto& bundles = world.system<engine::BundleCache>();
    engine::BundleCacheOptions cache = bundles.options();
    cache.baseUrl = options.contentUrl;
    cache.version = engine::BundleVersion::fromText(platform_.device->appVersion());
    bundles.setOptions(cache);
    bundles.setSource(engine::makeBundleSource(http_.get()));
}

void AppServices::pump() {
    if (http_) http_->pump();
}

void AppServices::save() {
    if (preferences_) preferences_->save();
}

} // namespace app
