// The on-disk bundle cache: fetch a bundle by name once per version, then serve it from disk.
//
// Layout: <root>/<name>/<version hex>/ holds one verified bundle; <root>/.partial/ holds fetches in
// progress. A fetch fills a fresh staging directory, which is verified (manifest, paths, sizes, digests)
// and then renamed into place, so a corrupt or partial download never enters the cache. Bundles from a
// file:// base are copied in the same way, so they follow the same from-cache/downloaded rules as
// downloads and a bundle being read never changes under the reader.
//
// Completions come in a later frame, from the routine phase, and only while their owner lives. Loads of a
// bundle that is in flight join that fetch; loads of a bundle that is loaded share the loaded copy. Each
// caller gets its own Bundle handle and its one callback.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Bundle.h"
#include "engine/content/BundleSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace engine {

// Response codes of a bundle load.
inline constexpr int kBundleFromCache = 0;
inline constexpr int kBundleDownloaded = 200;
inline constexpr int kBundleConnectionFailure = -1;
inline constexpr int kBundleInvalid = -2;

// How a load ended.
enum class BundleOutcome {
    FromCache,         // code 0, with a bundle
    Downloaded,        // code 200, with a bundle
    HttpError,         // code: the server's status (404, 500, ...)
    ConnectionFailure, // code -1: no connection, refused, time-out
    Invalid,           // code -2: the reply was no valid bundle; nothing was cached
};

// The completion of a bundle load.
struct BundleResult {
    BundleOutcome outcome = BundleOutcome::ConnectionFailure;
    int code = kBundleConnectionFailure;
    // The bundle's address.
    std::string url;
    // The caller's handle; set exactly for FromCache and Downloaded.
    BundlePtr bundle;
    std::string error;

    // Whether a bundle came with the result.
    bool isOk() const { return bundle != nullptr; }
    // Whether the load failed for want of a connection (time-outs included).
    bool isConnectionFailure() const { return outcome == BundleOutcome::ConnectionFailure; }
};

// Receives a load's completion.
using BundleCallback = std::function<void(BundleResult)>;

// A load in progress, for routines to await.
struct BundleLoad {
    // Completes (true when a bundle came) right after the callback ran.
    Signal signal = Signal::make();
    // The completion, once done.
    BundleResult result;
    // Whether the completion has been delivered.
    bool isDone() const { return signal.isDone(); }
};

// Settings of a cache.
struct BundleCacheOptions {
    // Cache directory; empty: cacheDir()/"bundles".
    std::filesystem::path root;
    // Content base: a bundle's address is this followed by its name (file://, http:// or https://).
    std::string baseUrl;
    // Version of the bundles loaded by name (BundleVersion::fromText of the app's version text).
    BundleVersion version;
    // Limit on a whole load, reported as a connection failure.
    float timeoutSeconds = 30;
    // Also compare digests when serving from the cache (sizes are always compared).
    bool verifyDigestsOnCacheHit = false;
};

// A load with its own address, version or time-out.
struct BundleRequest {
    std::string name;
    // Empty: the cache's base followed by the name.
    std::string url;
    // None: the cache's version.
    std::optional<BundleVersion> version;
    // Zero or less: the cache's time-out.
    float timeoutSeconds = 0;
};

// The bundle cache of a world (`world.system<BundleCache>()`). Sources default to makeBundleSource():
// file:// only; set one with an HttpClient for http(s). The video links a bundle's manifest lists enter the
// world's video link table when the bundle is handed over (downloaded or opened from the cache), before
// any waiter hears of it.
class BundleCache final : public System {
public:
    explicit BundleCache(World& world);
    ~BundleCache() override;

    // Replace the settings; loads already running keep theirs.
    void setOptions(BundleCacheOptions options);
    // The settings.
    const BundleCacheOptions& options() const { return options_; }
    // Replace where bundles are fetched from.
    void setSource(std::shared_ptr<BundleSource> source);
    // The cache directory in use.
    std::filesystem::path root();

    // Load bundle `name` from the base address at the cache's version; `done` runs once in a later frame
    // unless `owner` (may be null) is destroyed first, in which case the bundle is let go.
    std::shared_ptr<BundleLoad> load(Component* owner, std::string name, BundleCallback done = {});
    // Load with the request's address, version and time-out.
    std::shared_ptr<BundleLoad> load(Component* owner, BundleRequest request, BundleCallback done = {});

    // Whether some handle holds a loaded copy of a bundle of that name.
    bool isLoaded(std::string_view name) const;
    // Whether the cache holds the bundle at that version.
    bool isCached(std::string_view name, BundleVersion version);
    // Number of fetches in flight.
    size_t fetchingCount() const { return flights_.size(); }

    // Delete every cached version of the bundle except one that is loaded; true when none remains.
    bool clearCachedVersions(std::string_view name);
    // Delete every cached bundle except loaded ones; true when nothing remains.
    bool clearAll();

    void asyncStep() override;

private:
    struct Waiter {
        Ref<Component> owner;
        bool hasOwner = false;
        BundleCallback done;
        std::shared_ptr<BundleLoad> load;
    };
    struct Flight {
        uint64_t id = 0;
        std::string name;
        std::string url;
        BundleVersion version;
        double deadline = 0;
        float timeout = 0;
        std::filesystem::path staging;
        std::filesystem::path target;
        std::shared_ptr<FetchControl> control;
        std::vector<Waiter> waiters;
    };
    struct Ready {
        Waiter waiter;
        BundleResult result;
    };

    std::filesystem::path ensureRoot();
    std::filesystem::path bundleDir(std::string_view name, BundleVersion version);
    std::shared_ptr<const detail::LoadedBundle> loadedCopy(const std::string& key) const;
    std::shared_ptr<const detail::LoadedBundle> openCached(const std::string& name, BundleVersion version,
                                                           const std::string& address);
    void startFetch(Flight& flight);
    void fetched(const std::string& key, uint64_t id, BundleFetchResult result);
    // Enter the manifest's video links into the world's video link table.
    // Video files are played from where the bundle came from: `address`/`path`.
    void enterVideoLinks(const BundleManifest& manifest, const std::string& address);
    void complete(std::vector<Waiter> waiters, const BundleResult& result,
                  const std::shared_ptr<const detail::LoadedBundle>& loaded);
    bool clearBundleDir(const std::filesystem::path& dir, std::string_view name);

    World& world_;
    BundleCacheOptions options_;
    std::shared_ptr<BundleSource> source_;
    std::filesystem::path root_;
    bool rootReady_ = false;
    uint64_t nextId_ = 1;
    std::map<std::string, Flight, std::less<>> flights_;
    std::map<std::string, std::weak_ptr<const detail::LoadedBundle>, std::less<>> loaded_;
    std::vector<Ready> ready_;
};

} // namespace engine
