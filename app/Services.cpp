/*
 * Builds the desktop services as members of AppServices and hands the world plain pointers to
 * them. install() runs in dependency order: platform, storage, settings and games, registration,
 * then the HTTP client, which needs the server settings and the platform's application version.
 * Replacements and wrappers are made before registration, because the world would otherwise be
 * given the earlier object. Two free functions find and load the user's server settings.
 */
#include "app/Services.h"

#include <chrono>

#include "app/ClipboardShare.h"
#include "app/DesktopPermissions.h"
#include "app/SampleConfig.h"
#include "engine/content/BundleCache.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/platform/Paths.h"
#include "engine/storage/SqlitePreferences.h"
#include "games/GameTable.h"
#include "shell/menu/MenuBuild.h"
#include "shell/server/APIString.h"
#include "shell/server/HttpPump.h"

namespace app {

namespace {

// Files in the app's data directory.
constexpr const char* kPreferencesFile = "preferences.db";
constexpr const char* kSecretsFile = "secrets";

} // namespace

// An empty directory is passed on as it is; joined with the file name it would name a file in the
// working directory.
std::filesystem::path serverSettingsFile() {
    const std::filesystem::path dir = engine::configDir();
    return dir.empty() ? dir : dir / kibo::kServerSettingsFileName;
}

kibo::ServerSettings loadUserServerSettings() {
    const std::filesystem::path file = serverSettingsFile();
    std::error_code ec;
    // With the error_code overload a failed check does not throw and counts as a missing file.
    if (file.empty() || !std::filesystem::exists(file, ec)) {
        engine::Log::info("server settings: no " + file.string() + "; built-in settings used");
        return {};
    }
    return kibo::loadServerSettings(file);
}

// The members are still alive while this body runs, so the preferences can be saved before they
// are destroyed.
AppServices::~AppServices() {
    save();
}

void AppServices::install(engine::World& world, const ServiceOptions& options) {
    engine::PlatformOptions platformOptions;
    std::error_code ec;
    // The table is named only when it is found; otherwise the platform options keep their default.
    if (!options.contentDir.empty() && std::filesystem::exists(options.contentDir / kLocalizationFile, ec))
        platformOptions.localizationTable = options.contentDir / kLocalizationFile;
    platform_ = engine::Platform::desktop(world, platformOptions);
    platform_.permissions = std::make_shared<DesktopPermissions>(world, options.hasMicrophone);
    // The clipboard sheet receives the desktop's own sheet and takes its place, so this has to
    // come before the pointers are registered below.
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
    server_ = options.server;
    // The content server of the options replaces any address in the server settings, so both
    // settings objects name the same one.
    server_.contentBaseUrl = options.contentServer;
    content_.contentServer = options.contentServer;
    kibo::registerAllGames(games_);
    clock_.now = [] { return std::chrono::system_clock::now(); };
    // The app's built-in pictures (held balloons...) by resource path.
    if (!options.contentDir.empty())
        resourcePictures_ = kibo::ResourcePictures::fromDirectory(options.contentDir / "app");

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
    world.provide<kibo::ServerSettings>(&server_);
    world.provide<kibo::ContentSettings>(&content_);
    world.provide<kibo::GameRegistry>(&games_);
    world.provide<kibo::WallClock>(&clock_);
    world.provide<kibo::ResourcePictures>(&resourcePictures_);
    installHttp(world, options);
}

void AppServices::installHttp(engine::World& world, const ServiceOptions& options) {
    http_ = std::make_unique<engine::CurlHttpClient>();
    // The wrapping is settled before anything borrows the client: the world and the HTTP bundle
    // source below are both given the object http_ holds by then. Exchanging http_ later would
    // destroy the client they use.
    if (isUnreachableBase(server_.configBaseUrl)) {
        // No configuration server: answer its one request from the shipped sample.
        const std::filesystem::path file = options.contentDir / "app" / kSampleConfigFile;
        if (auto bytes = kibo::menubuild::readBytes(file)) {
            const std::string url = server_.configBaseUrl + kibo::APIString::KIBO_CONFIG_PATH;
            http_ = std::make_unique<SampleConfigHttpClient>(std::move(http_), url,
                                                             std::string(bytes->begin(), bytes->end()));
            sampleConfig_ = true;
            engine::Log::info("offline sample mode: the configuration comes from " + file.string());
        } else {
            engine::Log::warning("offline sample mode: no " + file.string() + "; the configuration fails");
        }
    }
    world.provide<engine::HttpClient>(http_.get());
    // The one pump of the client; the bundle source leaves it alone.
    world.system<kibo::HttpPump>();

    auto sources = std::make_shared<engine::BundleSourceSet>();
    sources->add(std::make_shared<engine::FileBundleSource>());
    sources->add(std::make_shared<engine::HttpBundleSource>(
        *http_, engine::HttpBundleSourceOptions{engine::BundleLayout::Directory, false}));
    auto& bundles = world.system<engine::BundleCache>();
    // The options are read, changed in two fields and written back, so the others keep their
    // values. Without a content server the base address is empty rather than the bundle path
    // alone.
    engine::BundleCacheOptions cache = bundles.options();
    cache.baseUrl = options.contentServer.empty() ? "" : options.contentServer + kibo::kContentBundlePath;
    cache.version = engine::BundleVersion::fromText(platform_.device->appVersion());
    bundles.setOptions(cache);
    bundles.setSource(sources);
}

void AppServices::save() {
    // The pointer is null until install() has run, and the destructor calls this even then.
    if (preferences_) preferences_->save();
}

} // namespace app
