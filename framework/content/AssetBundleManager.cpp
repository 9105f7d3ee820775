/*
 * Turns a bundle name into a content library, a game template or a level set. The public load
 * routines pass a reader to fetchAsset, which awaits fetch for the bundle, loads the named JSON
 * asset and lets the reader fill a local of the calling routine, whose callback then gets the
 * outcome. Fetches of one name take turns through inFlight_, and each success adds one handle to
 * loadedBundle. A downloaded name also joins the comma-separated list in the preferences, which
 * DeleteBundle cuts back.
 */
#include "framework/content/AssetBundleManager.h"

#include <algorithm>

#include "engine/content/BundleCache.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/content/ContentReader.h"
#include "framework/content/GameRegistry.h"
#include "framework/core/CustomToast.h"
#include "framework/core/LanguageScript.h"
#include "framework/core/LoadingScript.h"
#include "framework/core/PrefKeys.h"
#include "framework/core/PrefsExtra.h"
#include "framework/core/Services.h"

namespace kibo {
namespace {

// Looked up anew on each call, so settings provided later are picked up. Without a world or a
// service the default settings stand in, and the warning comes once instead of with every load.
const ContentSettings& contentSettings() {
    if (engine::World* w = engine::World::current())
        if (ContentSettings* s = w->service<ContentSettings>()) return *s;
    static ContentSettings none;
    static bool reported = false;
    if (!reported) {
        reported = true;
        engine::Log::warning("AssetBundleManager: no content server set; bundle loads will fail");
    }
    return none;
}

} // namespace

// Marks a bundle as being fetched by this manager until the fetch has its reply (or its routine ends).
struct AssetBundleManager::FlightMark {
    // Can turn null when the manager goes first; finish() then skips the map but still completes
    // the signal.
    engine::Ref<AssetBundleManager> owner;
    std::string name;
    engine::Signal signal;
    // The map gets a copy of the signal for later loads to wait on. The name must not be in the
    // map yet, or another fetch's entry would be replaced.
    FlightMark(AssetBundleManager* manager, std::string bundleName)
        : owner(manager), name(std::move(bundleName)), signal(engine::Signal::make()) {
        manager->inFlight_[name] = signal;
    }
    FlightMark(const FlightMark&) = delete;
    FlightMark& operator=(const FlightMark&) = delete;
    ~FlightMark() { finish(); }
    // Called by fetch once the reply is in, and again by the destructor; the emptied signal makes
    // the second call do nothing. The destructor's call counts when the routine is dropped while
    // waiting, as the waiters would otherwise never resume.
    void finish() {
        if (!signal) return;
        // The entry goes before the signal completes, because a resumed waiter looks in the map
        // again.
        if (AssetBundleManager* m = owner.get()) m->inFlight_.erase(name);
        engine::Signal done = std::move(signal);
        signal = {};
        done.complete(true);
    }
};

std::string AssetBundleManager::KIBO_BASE_URL() {
    std::string server = contentSettings().contentServer;
    while (!server.empty() && server.back() == '/')
        server.pop_back();
    return server + kContentPath;
}

void AssetBundleManager::awake() {
    keepAcrossScenes(*this);
}

bool AssetBundleManager::isLoaded(const std::string& bundleName) const {
    return std::any_of(loadedBundle.begin(), loadedBundle.end(),
                       [&](const engine::BundlePtr& b) { return b && b->name() == bundleName; });
}

// `out` belongs to the caller and must outlive the routine; fetchAsset keeps it in its own frame.
// It stays null unless the bundle was had, which is how failure is reported.
engine::Routine AssetBundleManager::fetch(std::string bundleName, bool showOverlay, engine::BundlePtr& out) {
    out = nullptr;
    engine::Ref<AssetBundleManager> self(this);
    // The engine shares one copy between loads anyway; waiting keeps one fetch, one log and one
    // downloaded-list entry per bundle, and the later load is then served from the cache.
    while (self && self->inFlight_.count(bundleName)) {
        // Copied, since the entry is erased before the signal completes. With three loads of one
        // name, the two waiters wake together, one claims the name and the other finds the new
        // entry and waits again, hence the loop.
        engine::Signal first = self->inFlight_[bundleName];
        co_await first;
    }
    engine::World* w = self ? self->world() : nullptr;
    if (!w) co_return;
    // There is no wait between the loop's last check and this mark, so two loads can't both claim
    // the name.
    FlightMark mark(self.get(), bundleName);
    LoadingTicket ticket = LoadingTicket::begin(showOverlay);

    const std::string url = KIBO_BASE_URL() + bundleName;
    engine::BundleRequest request;
    request.name = bundleName;
    request.url = url;
    request.version = engine::BundleVersion::fromText(deviceInfo().appVersion());
    request.timeoutSeconds = contentSettings().requestTimeoutSeconds;
    // No owner: the reply must always come, so that the overlay and the waiting caller always hear of it.
    std::shared_ptr<engine::BundleLoad> load = w->system<engine::BundleCache>().load(nullptr, request);
    co_await load->signal;
    engine::BundleResult result = std::move(load->result);
    load.reset();
    // Ended before the reply is handled, so the next load of this name need not wait for the rest
    // of the routine.
    mark.finish();

    ticket.end();
    engine::Log::info("url=" + url + ", code=" + std::to_string(result.code));
    // Without a manager there is no list to hold the bundle, so the caller sees a failure.
    if (!self) co_return;
    switch (result.outcome) {
    case engine::BundleOutcome::ConnectionFailure:
        engine::Log::info("system error happen");
        CustomToast::showTerm("no network connection");
        break;
    case engine::BundleOutcome::FromCache:
        engine::Log::info("get bundle from cache success");
        self->loadedBundle.push_back(result.bundle);
        out = result.bundle;
        break;
    case engine::BundleOutcome::Downloaded: {
        engine::Log::info("get bundle from " + url + " success");
        self->loadedBundle.push_back(result.bundle);
        engine::Preferences& store = prefs();
        // Each name is stored with a comma before it: g-a1 added to an empty list gives ",g-a1". A
        // cache hit adds nothing, which keeps a name from being listed again.
        store.setString(PrefKeys::DOWNLOADED_ASSETBUNDLE,
                        store.getString(PrefKeys::DOWNLOADED_ASSETBUNDLE) + "," + bundleName);
        out = result.bundle;
        break;
    }
    case engine::BundleOutcome::HttpError:
    case engine::BundleOutcome::Invalid:
        engine::Log::info("get bundle from " + url + " not success");
        break;
    }
}

// Pass a handle held elsewhere, not an element of loadedBundle: the erase comes before the unload.
// A handle no longer listed is left alone.
void AssetBundleManager::release(const engine::BundlePtr& bundle) {
    auto it = std::find(loadedBundle.begin(), loadedBundle.end(), bundle);
    if (it == loadedBundle.end()) return;
    loadedBundle.erase(it);
    bundle->unload(true);
}

engine::Routine AssetBundleManager::fetchAsset(std::string bundleName, bool showOverlay,
                                               const char* assetName, AssetReader read) {
    engine::Ref<AssetBundleManager> self(this);
    engine::BundlePtr bundle;
    co_await fetch(bundleName, showOverlay, bundle);
    if (!bundle) co_return;
    // Stands when the asset is missing; a reader that fails can replace it with its own reason.
    std::string error = std::string("no ") + assetName + " asset";
    std::optional<engine::Json> json = bundle->loadJson(assetName);
    // The resolver is a temporary that ends with this statement, so a reader must look up its
    // sounds and pictures during the call and not keep it.
    if (json && read(*json, BundleAssets(*bundle), &error)) co_return;
    engine::Log::warning("get bundle " + bundleName + " failed: " + error);
    if (self) self->release(bundle);
}

engine::Routine AssetBundleManager::GetBundleLibraryFromCacheOrDownload(std::string bundleName,
                                                                        LibraryCallback callBack) {
    std::shared_ptr<KiboLibrary> library;
    co_await fetchAsset(bundleName, true, DATA_LIBRARY,
                        [&](const engine::Json& json, const AssetResolver& assets, std::string* error) {
                            library = readLibrary(json, gameRegistry(), assets, error);
                            return library != nullptr;
                        });
    // Taken before the call, because argument order is not fixed and `library` could already be
    // moved from.
    const bool ok = library != nullptr;
    if (callBack) callBack(ok, std::move(library));
}

engine::Routine AssetBundleManager::GetBundleGameFromCacheOrDownload(std::string bundleName,
                                                                     GameCallback callBack) {
    std::shared_ptr<engine::GameObject> templateObject;
    co_await fetchAsset(bundleName, true, DATA_GAME,
                        [&](const engine::Json& json, const AssetResolver& assets, std::string* error) {
                            templateObject = readGameTemplate(json, gameRegistry(), assets, error);
                            return templateObject != nullptr;
                        });
    const bool ok = templateObject != nullptr;
    if (callBack) callBack(ok, std::move(templateObject));
}

// Adds its own handle even when the game load already holds the bundle, so the two together need
// two UnloadBundle calls.
engine::Routine AssetBundleManager::GetBundleGameLevelFromCacheOrDownload(std::string bundleName,
                                                                          LevelCallback callBack,
                                                                          bool isCallLoadingCanvas) {
    std::shared_ptr<KiboAbstractLevel> levels;
    co_await fetchAsset(bundleName, isCallLoadingCanvas, DATA_GAME,
                        [&](const engine::Json& json, const AssetResolver& assets, std::string* error) {
                            // The language is read once the bundle has arrived, so a change made
                            // during the load decides which set is used.
                            levels =
                                readLevelSet(json, LanguageScript::current(), gameRegistry(), assets, error);
                            return levels != nullptr;
                        });
    const bool ok = levels != nullptr;
    if (callBack) callBack(ok, std::move(levels));
}

void AssetBundleManager::UnloadBundle(const std::string& bundleName) {
    auto it = std::find_if(loadedBundle.begin(), loadedBundle.end(),
                           [&](const engine::BundlePtr& b) { return b && b->name() == bundleName; });
    if (it == loadedBundle.end()) return;
    // Copied because the erase destroys the element, and unload still needs a handle.
    engine::BundlePtr bundle = *it;
    engine::Log::info("unload " + bundleName + " success");
    loadedBundle.erase(it);
    bundle->unload(true);
}

void AssetBundleManager::DeleteBundle(const std::string& bundleName) {
    engine::World* w = world();
    bool cleared = w && w->system<engine::BundleCache>().clearCachedVersions(bundleName);
    engine::Log::info("Delete Bundle " + bundleName + " " + (cleared ? "true" : "false"));
    engine::Preferences& store = prefs();
    std::string list = store.getString(PrefKeys::DOWNLOADED_ASSETBUNDLE);
    std::string kept;
    size_t start = 0;
    // Compares whole entries: removing g-a1 from ",g-a1,g-a10,g-a1" leaves ",g-a10". The empty
    // entry before the first comma is skipped.
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        std::string entry = list.substr(start, comma - start);
        if (!entry.empty() && entry != bundleName) kept += "," + entry;
        start = comma + 1;
    }
    store.setString(PrefKeys::DOWNLOADED_ASSETBUNDLE, kept);
}

void AssetBundleManager::DeleteBundle() {
    engine::World* w = world();
    bool cleared = w && w->system<engine::BundleCache>().clearAll();
    engine::Log::info(std::string("Delete all bundles ") + (cleared ? "true" : "false"));
    prefs().setString(PrefKeys::DOWNLOADED_ASSETBUNDLE, "");
}

} // namespace kibo
