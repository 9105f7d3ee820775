/*
 * Fetches bundles from local paths or over HTTP into a staging directory and reports one result
 * per fetch. BundleSourceSet hands each request to the first source that handles its URL. The file
 * source queues requests and does the copying or unpacking in pump, while the HTTP source sends at
 * once and continues in the client's reply callbacks, which share one HttpFetch. Callbacks are
 * meant to be reached through pump, so a caller has to keep pumping until its result arrives.
 * Cancellation is a flag in the request's control, looked at before work goes on.
 */
#include "engine/content/BundleSource.h"
#include "engine/data/Encoding.h"

#include <set>

#include "engine/content/BundleArchive.h"
#include "engine/content/BundleDirectory.h"
#include "engine/content/Manifest.h"
#include "engine/net/Http.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Largest archive read from disk or accepted over the network.
constexpr int64_t kMaxArchiveBytes = int64_t{1} << 30;

// Percent-escape a bundle path for a URL, keeping the '/' separators.
std::string escapePath(std::string_view path) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // The bytes are read as unsigned so that c >> 4 stays within 0 to 15 for non-ASCII text. A
    // blank (0x20) becomes %20, and the two UTF-8 bytes C3 A9 become %C3%A9.
    for (unsigned char c : path) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

// The base is used as it stands and must already be a valid URL; only the path is escaped. A base
// ending in /x and one ending in /x/ both give /x/a%20b.png for the path "a b.png".
std::string joinUrl(std::string_view base, std::string_view path) {
    std::string url(base);
    if (url.empty() || url.back() != '/') url += '/';
    return url + escapePath(path);
}

BundleFetchResult ok() {
    return {FetchStatus::Ok, 200, {}};
}
BundleFetchResult invalid(std::string why) {
    return {FetchStatus::Invalid, 200, std::move(why)};
}
BundleFetchResult connectionFailure(std::string why) {
    return {FetchStatus::ConnectionFailure, 0, std::move(why)};
}
BundleFetchResult httpError(int status) {
    return {FetchStatus::HttpError, status, "status " + std::to_string(status)};
}

// One fetch over HTTP: the manifest first, then every file it lists.
struct HttpFetch {
    HttpClient* client = nullptr;
    BundleFetchRequest request;
    BundleFetchCallback done;
    size_t remaining = 0;
    bool finished = false;

    // Every reply handler asks this first, so replies that come in after a failure or a
    // cancellation write no more files.
    bool stopped() const { return finished || request.control->cancelled; }
    // Lets the first outcome win. The flag is set and the callback moved out before it is called,
    // so a nested or later finish does nothing and whatever the callback captured is released
    // after the call. A cancelled fetch ends here too, but silently.
    void finish(BundleFetchResult result) {
        if (finished) return;
        finished = true;
        BundleFetchCallback callback = std::move(done);
        if (!request.control->cancelled && callback) callback(std::move(result));
    }
    HttpRequest get(std::string url) const {
        HttpRequest r;
        r.url = std::move(url);
        r.timeoutSeconds = request.timeoutSeconds;
        return r;
    }
    // The reply's failure, or none when it is a 200 answer.
    static std::optional<BundleFetchResult> failureOf(const HttpResponse& response) {
        // Without a transport-level answer the status field means nothing, so this test precedes
        // the one for 200.
        if (!response.transportOk)
            return connectionFailure(response.error.empty() ? "no answer" : response.error);
        if (response.status != 200) return httpError(response.status);
        return std::nullopt;
    }
};

// Requests all files at once and lets the last good reply finish the fetch. The pointers into
// `manifest` are used during this call only; each handler copies the path and size it needs,
// because replies may come after the manifest is gone.
void fetchFiles(const std::shared_ptr<HttpFetch>& fetch, const BundleManifest& manifest) {
    std::set<std::string> paths;
    std::vector<const AssetEntry*> files;
    // Several entries may share a path. Each path is requested once, with the size from its first
    // entry, and `remaining` counts distinct paths: entries for a, b and a give 2.
    for (const AssetEntry& a : manifest.assets)
        if (paths.insert(a.path).second) files.push_back(&a);
    // Set before the first send, so that no reply can count down from a stale value.
    fetch->remaining = files.size();
    if (files.empty()) return fetch->finish(ok());
    for (const AssetEntry* a : files) {
        fetch->client->send(fetch->get(joinUrl(fetch->request.url, a->path)),
                            [fetch, path = a->path, size = a->size](const HttpResponse& response) {
                                if (fetch->stopped()) return;
                                if (auto failure = HttpFetch::failureOf(response))
                                    return fetch->finish(*failure);
                                if (static_cast<int64_t>(response.body.size()) != size)
                                    return fetch->finish(invalid(path + ": size differs from the manifest"));
                                if (!writeWholeFile(fetch->request.into / path, response.body))
                                    return fetch->finish(invalid("cannot write " + path));
                                // Counted down only after the file is on disk, so reaching 0 means
                                // that every file was written.
                                if (--fetch->remaining == 0) fetch->finish(ok());
                            });
    }
}

} // namespace

// ---- file://

fs::path FileBundleSource::pathOfUrl(std::string_view url) {
    constexpr std::string_view scheme = "file://";
    if (!url.starts_with(scheme)) return {};
    std::string_view rest = url.substr(scheme.size());
    // Nine characters are removed, not ten, to keep the slash: "localhost/a/b" becomes "/a/b". Any
    // other host name leaves text without a leading slash, which the next test turns into an empty
    // path.
    if (rest.starts_with("localhost/")) rest.remove_prefix(9);
    if (!rest.starts_with('/')) return {};
    // A '+' in a URL path is itself, not a blank; an escaped NUL makes no path.
    std::string path = percentDecode(rest);
    // System calls end a path at the first NUL, so such a path would name a different file than
    // the URL says.
    if (path.find('\0') != std::string::npos) return {};
    return fs::path(path);
}

bool FileBundleSource::handles(std::string_view url) const {
    return url.starts_with("file://");
}

void FileBundleSource::fetch(BundleFetchRequest request, BundleFetchCallback done) {
    queue_.emplace_back(std::move(request), std::move(done));
}

void FileBundleSource::pump() {
    // The queue is emptied before any callback runs. A fetch started from a callback goes into the
    // fresh queue_ and waits for the next pump, leaving this loop's container untouched.
    auto jobs = std::move(queue_);
    queue_.clear();
    for (auto& [request, done] : jobs) {
        // Looked at per job, since the callback of an earlier job may cancel a later one.
        if (request.control->cancelled) continue;
        fs::path path = pathOfUrl(request.url);
        std::error_code ec;
        std::string error;
        BundleFetchResult result;
        if (path.empty()) {
            result = connectionFailure("not a file URL: " + request.url);
        } else if (fs::is_directory(path, ec)) {
            result = copyBundleDirectory(path, request.into, &error) ? ok() : invalid(error);
        } else {
            // The address itself wins if it is a file; otherwise the suffix is appended, so /a/b
            // is tried as /a/b.kbundle.
            fs::path archive = fs::is_regular_file(path, ec)
                                   ? path
                                   : fs::path(path.string() + std::string(kBundleArchiveSuffix));
            if (!fs::is_regular_file(archive, ec)) {
                // No server is involved; 404 is used so that a missing local bundle looks the same
                // to the caller as one missing on a server.
                result = httpError(404);
            } else if (std::optional<std::string> bytes = readWholeFile(archive, kMaxArchiveBytes); !bytes) {
                result = connectionFailure("cannot read " + archive.string());
            } else {
                result = unpackBundleArchive(*bytes, request.into, &error) ? ok() : invalid(error);
            }
        }
        if (done) done(std::move(result));
    }
}

// ---- http(s)

bool HttpBundleSource::handles(std::string_view url) const {
    return url.starts_with("http://") || url.starts_with("https://");
}

void HttpBundleSource::fetch(BundleFetchRequest request, BundleFetchCallback done) {
    // Shared ownership keeps the state alive: after this function returns, the reply handlers hold
    // the references, and the last one to go frees it.
    auto fetch = std::make_shared<HttpFetch>();
    fetch->client = &client_;
    fetch->request = std::move(request);
    fetch->done = std::move(done);

    if (options_.layout == BundleLayout::Archive) {
        client_.send(fetch->get(fetch->request.url), [fetch](const HttpResponse& response) {
            if (fetch->stopped()) return;
            if (auto failure = HttpFetch::failureOf(response)) return fetch->finish(*failure);
            // The limit is applied to the body already received, before unpacking starts; it does
            // not shorten the download.
            if (static_cast<int64_t>(response.body.size()) > kMaxArchiveBytes)
                return fetch->finish(invalid("archive too large"));
            std::string error;
            fetch->finish(unpackBundleArchive(response.body, fetch->request.into, &error) ? ok()
                                                                                          : invalid(error));
        });
        return;
    }
    client_.send(fetch->get(joinUrl(fetch->request.url, kManifestFileName)),
                 [fetch](const HttpResponse& response) {
                     if (fetch->stopped()) return;
                     if (auto failure = HttpFetch::failureOf(response)) return fetch->finish(*failure);
                     std::string error;
                     std::optional<BundleManifest> manifest = parseManifest(response.body, &error);
                     if (!manifest) return fetch->finish(invalid(error));
                     // The manifest is stored as the exact bytes received, not written out again
                     // from the parsed form. It is parsed first, so a bad one never reaches the
                     // staging directory.
                     if (!writeWholeFile(fetch->request.into / kManifestFileName, response.body))
                         return fetch->finish(invalid("cannot write the manifest"));
                     fetchFiles(fetch, *manifest);
                 });
}

void HttpBundleSource::pump() {
    // With pumpClient off, replies arrive only when something else pumps the client; until then a
    // fetch stays pending.
    if (options_.pumpClient) client_.pump();
}

// ---- routing

void BundleSourceSet::add(std::shared_ptr<BundleSource> source) {
    // Null is dropped here because the loops over sources_ call each one without a test.
    if (source) sources_.push_back(std::move(source));
}

bool BundleSourceSet::handles(std::string_view url) const {
    for (auto& s : sources_)
        if (s->handles(url)) return true;
    return false;
}

void BundleSourceSet::fetch(BundleFetchRequest request, BundleFetchCallback done) {
    // The request is moved only on the path that returns, so it is still whole below when no
    // source matches.
    for (auto& s : sources_)
        if (s->handles(request.url)) return s->fetch(std::move(request), std::move(done));
    auto control = request.control;
    // The refusal is queued rather than delivered, since `done` must not run inside fetch.
    // Cancellation is checked at delivery, so a request cancelled in between stays silent.
    refused_.push_back([control, done = std::move(done), url = request.url](BundleFetchResult) {
        if (!control->cancelled && done) done(connectionFailure("no source for " + url));
    });
}

void BundleSourceSet::pump() {
    // Taken out first, so a callback that fetches another unhandled URL adds to the new queue and
    // is answered on the next pump.
    auto refused = std::move(refused_);
    refused_.clear();
    // The empty result fits the callback type and is ignored; the stored function builds its own.
    for (auto& r : refused)
        r({});
    // Indexing with a fresh size() each round keeps the loop valid if a callback adds a source,
    // which may reallocate the vector; the new source is then pumped in this same pass.
    for (size_t i = 0; i < sources_.size(); ++i)
        sources_[i]->pump();
}

// Without a client, http and https URLs match no source and come back from pump as connection
// failures.
std::shared_ptr<BundleSource> makeBundleSource(HttpClient* http) {
    auto set = std::make_shared<BundleSourceSet>();
    set->add(std::make_shared<FileBundleSource>());
    if (http) set->add(std::make_shared<HttpBundleSource>(*http));
    return set;
}

} // namespace engine
