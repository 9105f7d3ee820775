// Where bundles come from: a fetch copies one bundle into a staging directory that the cache then verifies.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HttpClient;

// How a fetch ended.
enum class FetchStatus {
    Ok,                // the files are in the staging directory (still to be verified)
    HttpError,         // the server answered with a status other than 200
    ConnectionFailure, // no answer: no connection, refused, time-out, cut off
    Invalid,           // an answer that is no bundle (bad manifest or archive, wrong sizes)
};

// The outcome of one fetch.
struct BundleFetchResult {
    FetchStatus status = FetchStatus::ConnectionFailure;
    // The status the server answered with (HttpError), else 200 for a completed fetch or 0.
    int httpStatus = 0;
    std::string error;
};

// Shared between a fetch and the one who asked for it; set `cancelled` to make the source stop and stay
// silent (the cache does when the fetch times out).
struct FetchControl {
    bool cancelled = false;
};

// One bundle to fetch.
struct BundleFetchRequest {
    // The bundle's address: the content base followed by the bundle's name.
    std::string url;
    // An existing empty directory to fill with the manifest and the bundle's files.
    std::filesystem::path into;
    // Limit for each network request.
    float timeoutSeconds = 30;
    std::shared_ptr<FetchControl> control = std::make_shared<FetchControl>();
};

// Receives the one outcome of a fetch.
using BundleFetchCallback = std::function<void(BundleFetchResult)>;

// A way of fetching bundles. `done` runs once from a later pump (never inside fetch), and not at all once
// the request's control is cancelled.
class BundleSource {
public:
    virtual ~BundleSource() = default;
    // Whether this source fetches `url` (by its scheme).
    virtual bool handles(std::string_view url) const = 0;
    // Start fetching.
    virtual void fetch(BundleFetchRequest request, BundleFetchCallback done) = 0;
    // Do pending work and deliver finished fetches (the cache calls it once per frame).
    virtual void pump() = 0;
};

// Bundles under a file:// base: a directory (its manifest and listed files are copied) or an archive file
// (the address itself, or the address followed by ".kbundle"). Missing bundles answer 404. The copying runs
// on the pumping thread.
class FileBundleSource final : public BundleSource {
public:
    bool handles(std::string_view url) const override;
    void fetch(BundleFetchRequest request, BundleFetchCallback done) override;
    void pump() override;

    // The local path of a file:// URL ("file:///a/b" or "file://localhost/a/b", percent-escapes decoded), or
    // empty when it is not one.
    static std::filesystem::path pathOfUrl(std::string_view url);

private:
    std::deque<std::pair<BundleFetchRequest, BundleFetchCallback>> queue_;
};

// How bundles are laid out on an HTTP server.
enum class BundleLayout {
    Directory, // <address>/manifest.json, then <address>/<path> for every file
    Archive,   // <address> is one bundle archive
};

// Options of an HttpBundleSource.
struct HttpBundleSourceOptions {
    BundleLayout layout = BundleLayout::Directory;
    // Pump the client from pump() (switch off when something else pumps it each frame).
    bool pumpClient = true;
};

// Bundles over http(s) through an HttpClient, which must outlive the source and its fetches. Every file must
// come with status 200 and exactly the size its manifest gives.
class HttpBundleSource final : public BundleSource {
public:
    // Fetch through `client` in the directory layout.
    explicit HttpBundleSource(HttpClient& client) : HttpBundleSource(client, HttpBundleSourceOptions{}) {}
    // Fetch through `client` with the given options.
    HttpBundleSource(HttpClient& client, HttpBundleSourceOptions options)
        : client_(client), options_(options) {}
    bool handles(std::string_view url) const override;
    void fetch(BundleFetchRequest request, BundleFetchCallback done) override;
    void pump() override;

private:
    HttpClient& client_;
    HttpBundleSourceOptions options_;
};

// Several sources, each URL going to the first that handles it; a URL none handles fails as a connection
// failure.
class BundleSourceSet final : public BundleSource {
public:
    // Add a source after the ones already added.
    void add(std::shared_ptr<BundleSource> source);
    bool handles(std::string_view url) const override;
    void fetch(BundleFetchRequest request, BundleFetchCallback done) override;
    void pump() override;

private:
    std::vector<std::shared_ptr<BundleSource>> sources_;
    std::deque<BundleFetchCallback> refused_;
};

// The desktop sources: file:// always, and http(s) through `http` when given.
std::shared_ptr<BundleSource> makeBundleSource(HttpClient* http = nullptr);

} // namespace engine
