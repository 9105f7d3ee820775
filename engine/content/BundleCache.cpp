/*
 * Serves bundles by name and version from three places in turn: a fetch already in flight, a copy
 * that some handle still holds, and the verified directory on disk; failing these it starts a
 * fetch. Finished work collects in ready_, and asyncStep hands it out: it pumps the source, whose
 * callbacks reach fetched, ends overdue flights, then posts the completions to the world. flights_
 * and loaded_ share one key, and loaded_ holds weak pointers, so a bundle stays loaded only while
 * something else holds it. load completes nothing by itself; the world has to keep stepping for
 * callbacks to arrive.
 */
#include "engine/content/BundleCache.h"

#include <cmath>
#include <unistd.h>

#include "engine/content/BundleDirectory.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/video/VideoSystem.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kPartialDir = ".partial";

// The key has the shape of the bundle's directory below the root, name then version in hex. In the
// sorted maps this puts the versions of one name side by side, which isLoaded relies on.
std::string keyOf(std::string_view name, BundleVersion version) {
    return std::string(name) + "/" + version.hex();
}

BundleResult failure(BundleOutcome outcome, int code, std::string url, std::string error) {
    BundleResult r;
    r.outcome = outcome;
    r.code = code;
    r.url = std::move(url);
    r.error = std::move(error);
    return r;
}

} // namespace

BundleCache::BundleCache(World& world) : world_(world), source_(makeBundleSource()) {}

BundleCache::~BundleCache() {
    for (auto& [key, flight] : flights_) {
        flight.control->cancelled = true;
        std::error_code ec;
        fs::remove_all(flight.staging, ec);
    }
}

void BundleCache::setOptions(BundleCacheOptions options) {
    // The comparison has to come before the move. Only a changed root brings back ensureRoot's
    // set-up and sweep; fetches in flight keep their own paths and deadline in Flight.
    if (options.root != options_.root) rootReady_ = false;
    options_ = std::move(options);
}

void BundleCache::setSource(std::shared_ptr<BundleSource> source) {
    source_ = source ? std::move(source) : makeBundleSource();
}

fs::path BundleCache::root() {
    return ensureRoot();
}

fs::path BundleCache::ensureRoot() {
    if (rootReady_) return root_;
    root_ = options_.root;
    if (root_.empty()) {
        fs::path base = cacheDir();
        if (base.empty()) {
            std::error_code ec;
            base = fs::temp_directory_path(ec) / ("kibo-cache-" + std::to_string(getuid()));
        }
        root_ = base / "bundles";
    }
    createPrivateDirectories(root_);
    // Staging directories left by an earlier run that stopped mid-fetch.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root_ / kPartialDir, ec)) {
        bool inFlight = false;
        // Switching the root away and back while a fetch runs leads here with its staging
        // directory still being filled; without this test the sweep would delete it.
        for (auto& [key, flight] : flights_)
            inFlight = inFlight || flight.staging == entry.path();
        if (!inFlight) fs::remove_all(entry.path(), ec);
    }
    rootReady_ = true;
    return root_;
}

fs::path BundleCache::bundleDir(std::string_view name, BundleVersion version) {
    return ensureRoot() / std::string(name) / version.hex();
}

std::shared_ptr<const detail::LoadedBundle> BundleCache::loadedCopy(const std::string& key) const {
    auto it = loaded_.find(key);
    return it == loaded_.end() ? nullptr : it->second.lock();
}

bool BundleCache::isLoaded(std::string_view name) const {
    // The slash ends the name: looking for g-a1 starts at "g-a1/" and so leaves out "g-a10/...".
    // lower_bound finds the first such key, and the scan stops at the first key without the
    // prefix.
    std::string prefix = std::string(name) + "/";
    for (auto it = loaded_.lower_bound(prefix); it != loaded_.end() && it->first.starts_with(prefix); ++it)
        if (!it->second.expired()) return true;
    return false;
}

bool BundleCache::isCached(std::string_view name, BundleVersion version) {
    if (!isValidBundleName(name)) return false;
    std::error_code ec;
    return fs::is_directory(bundleDir(name, version), ec);
}

std::shared_ptr<const detail::LoadedBundle>
BundleCache::openCached(const std::string& name, BundleVersion version, const std::string& address) {
    fs::path dir = bundleDir(name, version);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return nullptr;
    std::string error;
    std::optional<BundleManifest> manifest = verifyBundleDirectory(
        dir, BundleCheckOptions{.expectedName = name, .checkDigests = options_.verifyDigestsOnCacheHit},
        &error);
    if (!manifest) {
        Log::warning("bundle cache: dropping damaged " + name + ": " + error);
        fs::remove_all(dir, ec);
        return nullptr;
    }
    auto loaded = std::make_shared<detail::LoadedBundle>();
    loaded->name = name;
    loaded->version = version;
    loaded->directory = dir;
    loaded->manifest = std::move(*manifest);
    enterVideoLinks(loaded->manifest, address);
    loaded_[keyOf(name, version)] = loaded;
    return loaded;
}

void BundleCache::enterVideoLinks(const BundleManifest& manifest, const std::string& address) {
    if (manifest.videos.empty()) return;
    VideoLinkTable& table = world_.system<VideoSystem>().links();
    for (const VideoLinkEntry& v : manifest.videos) {
        table.setFromContent(v.link, VideoLinkContent{v.readyAfter, v.neverReady, v.duration, {}});
        // An address ending in g-a1 and the path videos/intro.webm give a source ending in
        // g-a1/videos/intro.webm; a link without a file gets an empty source.
        table.setSource(v.link, v.path.empty() ? std::string() : address + "/" + v.path);
    }
}

std::shared_ptr<BundleLoad> BundleCache::load(Component* owner, std::string name, BundleCallback done) {
    BundleRequest request;
    request.name = std::move(name);
    return load(owner, std::move(request), std::move(done));
}

// Every way out leaves a completion for asyncStep: queued in ready_ for a refused name or a bundle
// at hand, or tied to a flight as one of its waiters. None calls done from here, even on a cache
// hit.
std::shared_ptr<BundleLoad> BundleCache::load(Component* owner, BundleRequest request, BundleCallback done) {
    auto op = std::make_shared<BundleLoad>();
    Waiter waiter{Ref<Component>(owner), owner != nullptr, std::move(done), op};
    std::string url = request.url.empty() ? options_.baseUrl + request.name : request.url;
    if (!isValidBundleName(request.name)) {
        ready_.push_back({std::move(waiter), failure(BundleOutcome::Invalid, kBundleInvalid, url,
                                                     "not a bundle name: \"" + request.name + "\"")});
        return op;
    }
    BundleVersion version = request.version.value_or(options_.version);
    std::string key = keyOf(request.name, version);

    // A joining load takes on the running fetch with its address and its deadline; its own
    // time-out has no effect.
    if (auto flight = flights_.find(key); flight != flights_.end()) {
        flight->second.waiters.push_back(std::move(waiter));
        return op;
    }
    std::shared_ptr<const detail::LoadedBundle> loaded = loadedCopy(key);
    // The loaded copy is tried before the disk, since openCached may delete the directory while
    // handles still read from it.
    if (!loaded) loaded = openCached(request.name, version, url);
    if (loaded) {
        BundleResult result;
        result.outcome = BundleOutcome::FromCache;
        result.code = kBundleFromCache;
        result.url = url;
        result.bundle = std::make_shared<Bundle>(loaded);
        ready_.push_back({std::move(waiter), std::move(result)});
        return op;
    }

    Flight flight;
    flight.id = nextId_++;
    flight.name = request.name;
    flight.url = std::move(url);
    flight.version = version;
    // Zero, negative, infinite and NaN values fall back to the cache's time-out. With 30 s at
    // world time 12 the deadline is 42.
    flight.timeout = request.timeoutSeconds > 0 && std::isfinite(request.timeoutSeconds)
                         ? request.timeoutSeconds
                         : options_.timeoutSeconds;
    flight.deadline = world_.time() + flight.timeout;
    flight.control = std::make_shared<FetchControl>();
    flight.waiters.push_back(std::move(waiter));
    Flight& placed = flights_.emplace(key, std::move(flight)).first->second;
    startFetch(placed);
    return op;
}

void BundleCache::startFetch(Flight& flight) {
    std::string key = keyOf(flight.name, flight.version);
    flight.target = bundleDir(flight.name, flight.version);
    // Gives a name such as g-a1.4711.3: the process id separates processes that share a root, the
    // flight id the fetches of one cache.
    flight.staging = ensureRoot() / kPartialDir /
                     (flight.name + "." + std::to_string(getpid()) + "." + std::to_string(flight.id));
    std::error_code ec;
    fs::remove_all(flight.staging, ec);
    if (!fs::create_directories(flight.staging, ec)) {
        // Reported from the next asyncStep like any other outcome.
        flight.deadline = -1;
        Log::error("bundle cache: cannot create " + flight.staging.string());
        return;
    }
    BundleFetchRequest request;
    request.url = flight.url;
    request.into = flight.staging;
    request.timeoutSeconds = flight.timeout;
    request.control = flight.control;
    // The callback holds key and id, not the flight, because the entry may be gone or replaced by
    // the time the answer comes.
    source_->fetch(std::move(request), [this, key, id = flight.id](BundleFetchResult result) {
        fetched(key, id, std::move(result));
    });
}

void BundleCache::fetched(const std::string& key, uint64_t id, BundleFetchResult result) {
    auto it = flights_.find(key);
    // A flight that timed out is gone, and a new load may have taken its key; the id tells an
    // answer to the old fetch from one to the new.
    if (it == flights_.end() || it->second.id != id) return;
    Flight flight = std::move(it->second);
    flights_.erase(it);
    std::error_code ec;

    BundleResult outcome;
    std::shared_ptr<const detail::LoadedBundle> loaded;
    switch (result.status) {
    case FetchStatus::HttpError:
        outcome = failure(BundleOutcome::HttpError, result.httpStatus, flight.url, result.error);
        break;
    case FetchStatus::ConnectionFailure:
        outcome =
            failure(BundleOutcome::ConnectionFailure, kBundleConnectionFailure, flight.url, result.error);
        break;
    case FetchStatus::Invalid:
        outcome = failure(BundleOutcome::Invalid, kBundleInvalid, flight.url, result.error);
        break;
    case FetchStatus::Ok: {
        std::string error;
        // Freshly fetched content has its digests compared whatever the options say;
        // verifyDigestsOnCacheHit matters to openCached alone.
        std::optional<BundleManifest> manifest = verifyBundleDirectory(
            flight.staging, BundleCheckOptions{.expectedName = flight.name, .checkDigests = true}, &error);
        const fs::path& target = flight.target;
        if (manifest) {
            // A directory cannot be renamed onto one that has content, so an older copy goes
            // first. Each call resets ec, so the test below sees the rename alone.
            fs::remove_all(target, ec);
            fs::create_directories(target.parent_path(), ec);
            fs::rename(flight.staging, target, ec);
            if (ec) {
                error = "cannot store the bundle: " + ec.message();
                manifest.reset();
            }
        }
        if (!manifest) {
            outcome = failure(BundleOutcome::Invalid, kBundleInvalid, flight.url, error);
            break;
        }
        auto copy = std::make_shared<detail::LoadedBundle>();
        copy->name = flight.name;
        copy->version = flight.version;
        copy->directory = target;
        copy->manifest = std::move(*manifest);
        enterVideoLinks(copy->manifest, flight.url);
        loaded_[key] = copy;
        loaded = std::move(copy);
        outcome.outcome = BundleOutcome::Downloaded;
        outcome.code = kBundleDownloaded;
        outcome.url = flight.url;
        break;
    }
    }
    fs::remove_all(flight.staging, ec);
    if (!loaded) Log::warning("bundle cache: " + flight.url + ": " + outcome.error);
    complete(std::move(flight.waiters), outcome, loaded);
}

// Gives each waiter its own Bundle on the shared copy, so one caller's unload leaves the others'
// handles alone. With no copy the handle stays null, which is what isOk reports.
void BundleCache::complete(std::vector<Waiter> waiters, const BundleResult& result,
                           const std::shared_ptr<const detail::LoadedBundle>& loaded) {
    for (Waiter& w : waiters) {
        BundleResult mine = result;
        if (loaded) mine.bundle = std::make_shared<Bundle>(loaded);
        ready_.push_back({std::move(w), std::move(mine)});
    }
}

void BundleCache::asyncStep() {
    // Pumping first lets an answer that is already there count, even when the deadline falls in
    // the same frame.
    source_->pump();

    const double now = world_.time();
    for (auto it = flights_.begin(); it != flights_.end();) {
        Flight& f = it->second;
        if (now < f.deadline) {
            ++it;
            continue;
        }
        f.control->cancelled = true;
        std::error_code ec;
        fs::remove_all(f.staging, ec);
        // startFetch marks a flight it could not stage with a negative deadline. The cast cuts
        // fractions: 2.5 s reads as 2 s.
        std::string why = f.deadline < 0
                              ? "cannot stage the download"
                              : "timed out after " + std::to_string(static_cast<int>(f.timeout)) + " s";
        Log::warning("bundle cache: " + f.url + ": " + why);
        complete(std::move(f.waiters),
                 failure(BundleOutcome::ConnectionFailure, kBundleConnectionFailure, f.url, why), nullptr);
        it = flights_.erase(it);
    }

    std::erase_if(loaded_, [](const auto& entry) { return entry.second.expired(); });

    // The queue is moved out first, so a load made while it is worked through would land in ready_
    // for the next step.
    auto ready = std::move(ready_);
    ready_.clear();
    for (Ready& r : ready) {
        // A dead owner's completion is dropped here (and by post), letting go of its bundle handle.
        if (r.waiter.hasOwner && !r.waiter.owner) continue;
        Component* owner = r.waiter.hasOwner ? r.waiter.owner.get() : nullptr;
        auto deliver = [w = std::move(r.waiter), result = std::move(r.result)]() mutable {
            w.load->result = result;
            bool ok = result.isOk();
            if (w.done) w.done(std::move(result));
            w.load->signal.complete(ok);
        };
        world_.post(owner, std::move(deliver));
    }
}

// Deletes one bundle's versions but skips those still loaded, since handles read from their
// directories. Entries whose name is no version in hex are deleted too. The bundle's own directory
// goes only when nothing was skipped or failed.
bool BundleCache::clearBundleDir(const fs::path& dir, std::string_view name) {
    std::error_code ec;
    bool cleared = true;
    for (const auto& version : fs::directory_iterator(dir, ec)) {
        std::optional<BundleVersion> v = BundleVersion::fromHex(version.path().filename().string());
        if (v && loadedCopy(keyOf(name, *v))) {
            cleared = false;
            continue;
        }
        fs::remove_all(version.path(), ec);
        if (ec) cleared = false;
    }
    if (cleared) fs::remove_all(dir, ec);
    return cleared && !ec;
}

bool BundleCache::clearCachedVersions(std::string_view name) {
    if (!isValidBundleName(name)) return false;
    fs::path dir = ensureRoot() / std::string(name);
    std::error_code ec;
    if (!fs::exists(dir, ec)) return true;
    return clearBundleDir(dir, name);
}

bool BundleCache::clearAll() {
    fs::path root = ensureRoot();
    bool cleared = true;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root, ec)) {
        std::string name = entry.path().filename().string();
        if (name == kPartialDir) continue;
        if (isValidBundleName(name) && entry.is_directory(ec) && !entry.is_symlink(ec)) {
            // The call stands first so that an earlier false does not short-circuit it and leave
            // later bundles undeleted.
            cleared = clearBundleDir(entry.path(), name) && cleared;
        } else {
            // Anything other than a real directory with a valid bundle name goes whole; for a
            // symbolic link remove_all deletes the link, not its target.
            fs::remove_all(entry.path(), ec);
            cleared = cleared && !ec;
        }
    }
    return cleared;
}

} // namespace engine
