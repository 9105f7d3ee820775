/*
 * Builds bundles in memory and hands them to tests as directories, archives, HTTP replies or
 * answers of a scripted source. The asset builders each make bytes and an entry and pass both to
 * file(), which fills in size and digest. The manifest is derived from those entries on demand, so
 * it follows later additions. The scripted source decides on a reply when a fetch arrives, but
 * writes files and calls back in pump().
 */
#include "engine/testing/FakeBundles.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <set>
#include <unistd.h>

#include "engine/audio/Wav.h"
#include "engine/content/BundleArchive.h"
#include "engine/data/Hash.h"
#include "engine/data/Image.h"
#include "engine/testing/FakeHttp.h"
#include "engine/testing/LoopbackServer.h"

namespace engine::testing {
namespace fs = std::filesystem;

namespace {

AssetEntry entryFor(std::string asset, AssetType type, std::string extension) {
    AssetEntry e;
    // The path is built first because the next line moves the asset name away.
    e.path = asset + extension;
    e.name = std::move(asset);
    e.type = type;
    return e;
}

} // namespace

FakeBundle& FakeBundle::json(std::string asset, const Json& document) {
    AssetEntry e = entryFor(std::move(asset), AssetType::Json, ".json");
    // Compact output; bytes that are not valid UTF-8 are replaced, where the default handler would
    // throw.
    return file(std::move(e), document.dump(-1, ' ', false, Json::error_handler_t::replace));
}

FakeBundle& FakeBundle::text(std::string asset, std::string content) {
    return file(entryFor(std::move(asset), AssetType::Text, ".txt"), std::move(content));
}

FakeBundle& FakeBundle::image(std::string asset, int width, int height, std::array<uint8_t, 4> rgba,
                              float pixelsPerUnit, Vec2 pivot) {
    Image picture;
    picture.width = width;
    picture.height = height;
    // Adds four bytes for each pixel: a 2 by 3 picture gets 6 rounds and 24 bytes.
    for (int i = 0; i < width * height; ++i)
        picture.rgba.insert(picture.rgba.end(), rgba.begin(), rgba.end());
    std::vector<uint8_t> png = encodePng(picture);
    AssetEntry e = entryFor(std::move(asset), AssetType::Image, ".png");
    e.pixelsPerUnit = pixelsPerUnit;
    e.pivot = pivot;
    return file(std::move(e), std::string(png.begin(), png.end()));
}

FakeBundle& FakeBundle::audio(std::string asset, double seconds, bool withLength) {
    AudioSamples samples;
    samples.frequency = 8000;
    samples.channels = 1;
    // Rounds to the nearest whole sample at 8000 per second: 0.25 s gives 2000 zeros, and 0.0001 s
    // (0.8 of a sample) gives one.
    samples.data.assign(static_cast<size_t>(std::lround(seconds * samples.frequency)), 0.0f);
    std::vector<uint8_t> wav = encodeWav(samples);
    AssetEntry e = entryFor(std::move(asset), AssetType::Audio, ".wav");
    // The manifest gets the length asked for, not the one rounded to samples.
    if (withLength) e.length = seconds;
    return file(std::move(e), std::string(wav.begin(), wav.end()));
}

FakeBundle& FakeBundle::video(VideoLinkEntry entry) {
    // A video has no bytes here; it shows up in the manifest alone.
    videos.push_back(std::move(entry));
    return *this;
}

FakeBundle& FakeBundle::file(AssetEntry entry, std::string bytes) {
    // Size and digest overwrite whatever the caller put in the entry, and must be taken before the
    // bytes are moved. A repeated path is accepted: the manifest lists both entries, while the
    // first one's bytes are used on output.
    entry.size = static_cast<int64_t>(bytes.size());
    entry.md5 = md5Hex(bytes);
    files.push_back({std::move(entry), std::move(bytes)});
    return *this;
}

BundleManifest FakeBundle::manifest() const {
    BundleManifest m;
    m.name = name;
    m.version = version;
    for (const BundleFile& f : files)
        m.assets.push_back(f.entry);
    m.videos = videos;
    return m;
}

std::string FakeBundle::manifestText() const {
    return manifestToJson(manifest()).dump(2, ' ', false, Json::error_handler_t::replace);
}

std::map<std::string, std::string> FakeBundle::filesByPath() const {
    std::map<std::string, std::string> out;
    // The manifest goes in first, and emplace keeps an existing key, so an asset with the same
    // path cannot displace it.
    out[kManifestFileName] = manifestText();
    for (const BundleFile& f : files)
        out.emplace(f.entry.path, f.bytes);
    return out;
}

std::string FakeBundle::archive() const {
    // The contents are passed without paths, in the order of first appearance. Files a, b, a give
    // two contents, a then b.
    std::set<std::string> written;
    std::vector<std::string> distinct;
    for (const BundleFile& f : files)
        if (written.insert(f.entry.path).second) distinct.push_back(f.bytes);
    return joinBundleArchive(manifestText(), distinct);
}

fs::path writeFakeBundle(const fs::path& parent, const FakeBundle& bundle) {
    fs::path dir = parent / bundle.name;
    // A path that fails the check is not written, though the manifest still lists it.
    for (const auto& [path, bytes] : bundle.filesByPath())
        if (isSafeBundlePath(path)) writeWholeFile(dir / path, bytes);
    return dir;
}

fs::path writeFakeBundleArchive(const fs::path& parent, const FakeBundle& bundle) {
    fs::path file = parent / (bundle.name + std::string(kBundleArchiveSuffix));
    writeWholeFile(file, bundle.archive());
    return file;
}

// The name is appended directly, so the base must end with a slash. Serving a bundle again
// replaces the replies for the same URLs.
void serveFakeBundle(FakeHttpClient& http, const std::string& baseUrl, const FakeBundle& bundle) {
    for (const auto& [path, bytes] : bundle.filesByPath())
        http.on(baseUrl + bundle.name + "/" + path, FakeHttpReply::text(200, bytes));
}

void serveFakeBundle(LoopbackServer& server, const std::string& basePath, const FakeBundle& bundle) {
    for (const auto& [path, bytes] : bundle.filesByPath())
        server.route(basePath + bundle.name + "/" + path,
                     LoopbackResponse::text(200, bytes, "application/octet-stream"));
}

void FakeBundleSource::add(std::string url, FakeBundle bundle) {
    bundles_.insert_or_assign(std::move(url), std::move(bundle));
}

void FakeBundleSource::script(std::string url, FakeBundleReply reply) {
    replies_.insert_or_assign(std::move(url), reply);
}

int FakeBundleSource::fetchCount(const std::string& url) const {
    int n = 0;
    for (const std::string& u : fetches_)
        n += u == url;
    return n;
}

void FakeBundleSource::fetch(BundleFetchRequest request, BundleFetchCallback done) {
    // Recorded before the outcome is known, so failed and cancelled fetches count too.
    fetches_.push_back(request.url);
    FakeBundleReply reply = FakeBundleReply::serve();
    // A script wins over a registered bundle. The choice is fixed here: a fetch made before add()
    // stays a 404, while a bundle replaced before the answer is served in its new form.
    if (auto it = replies_.find(request.url); it != replies_.end())
        reply = it->second;
    else if (!bundles_.count(request.url))
        reply = FakeBundleReply::httpStatus(404);
    jobs_.push_back({std::move(request), std::move(done), reply});
}

void FakeBundleSource::pump() {
    // The queue is emptied before callbacks run, so a fetch started inside one waits for the next
    // pump and does not disturb this loop.
    auto jobs = std::move(jobs_);
    jobs_.clear();
    for (Job& job : jobs) {
        // A cancelled job is dropped without its callback, as is one that never answers.
        if (job.request.control->cancelled) continue;
        if (job.reply.kind == FakeBundleReply::Kind::Never) continue;
        // With a delay of 2, two pumps put the job back and the third answers it.
        if (job.reply.delayPumps > 0) {
            --job.reply.delayPumps;
            jobs_.push_back(std::move(job));
            continue;
        }
        BundleFetchResult result;
        switch (job.reply.kind) {
        case FakeBundleReply::Kind::Serve: {
            auto it = bundles_.find(job.request.url);
            // Reached when serve was scripted for a URL that has no bundle.
            if (it == bundles_.end()) {
                result = {FetchStatus::HttpError, 404, "no such bundle"};
                break;
            }
            // The files are in place before the callback runs, so it can open the bundle at once.
            for (const auto& [path, bytes] : it->second.filesByPath())
                if (isSafeBundlePath(path)) writeWholeFile(job.request.into / path, bytes);
            result = {FetchStatus::Ok, 200, {}};
            break;
        }
        case FakeBundleReply::Kind::HttpStatus:
            result = {FetchStatus::HttpError, job.reply.status, "status " + std::to_string(job.reply.status)};
            break;
        case FakeBundleReply::Kind::ConnectionFailure:
            result = {FetchStatus::ConnectionFailure, 0, "offline"};
            break;
        case FakeBundleReply::Kind::Invalid:
            result = {FetchStatus::Invalid, 200, "not a bundle"};
            break;
        // Such jobs were dropped above; the case keeps the switch complete.
        case FakeBundleReply::Kind::Never:
            break;
        }
        if (job.done) job.done(std::move(result));
    }
}

} // namespace engine::testing
