// Test bundles: write bundles described in code, serve them over fake or loopback HTTP, or from a scripted
// bundle source.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/BundleDirectory.h"
#include "engine/content/BundleSource.h"
#include "engine/data/Json.h"
#include "engine/testing/TempDirectory.h"

namespace engine::testing {

class FakeHttpClient;
class LoopbackServer;

// A bundle described in code. Each asset is written to a file named after it.
struct FakeBundle {
    std::string name;
    std::string version;
    std::vector<BundleFile> files;
    std::vector<VideoLinkEntry> videos;

    explicit FakeBundle(std::string bundleName) : name(std::move(bundleName)) {}
    // Add a json asset ("<asset>.json").
    FakeBundle& json(std::string asset, const Json& document);
    // Add a text asset ("<asset>.txt").
    FakeBundle& text(std::string asset, std::string content);
    // Add a PNG picture of one colour ("<asset>.png").
    FakeBundle& image(std::string asset, int width, int height,
                      std::array<uint8_t, 4> rgba = {255, 255, 255, 255}, float pixelsPerUnit = 100,
                      Vec2 pivot = {0.5f, 0.5f});
    // Add a silent WAV sound of that length ("<asset>.wav"); `withLength` false leaves the length out of
    // the manifest.
    FakeBundle& audio(std::string asset, double seconds, bool withLength = true);
    // Add a streaming-video stand-in entry.
    FakeBundle& video(VideoLinkEntry entry);
    // Add any file with its manifest entry (size and digest are filled in).
    FakeBundle& file(AssetEntry entry, std::string bytes);

    // The manifest as written (sizes and digests filled in).
    BundleManifest manifest() const;
    // The manifest text as written.
    std::string manifestText() const;
    // Every file of the bundle by its relative path, the manifest included.
    std::map<std::string, std::string> filesByPath() const;
    // The bundle as one archive.
    std::string archive() const;
};

// Write `bundle` as the directory <parent>/<name>/ and return it.
std::filesystem::path writeFakeBundle(const std::filesystem::path& parent, const FakeBundle& bundle);
// Write `bundle` as the archive <parent>/<name>.kbundle and return it.
std::filesystem::path writeFakeBundleArchive(const std::filesystem::path& parent, const FakeBundle& bundle);
// Answer the bundle's files under `baseUrl` (the content base) with 200 replies.
void serveFakeBundle(FakeHttpClient& http, const std::string& baseUrl, const FakeBundle& bundle);
// Route the bundle's files under `basePath` ("/bundles/") on the loopback server.
void serveFakeBundle(LoopbackServer& server, const std::string& basePath, const FakeBundle& bundle);

// What a FakeBundleSource does with a fetch of one URL.
struct FakeBundleReply {
    enum class Kind { Serve, HttpStatus, ConnectionFailure, Invalid, Never };
    Kind kind = Kind::Serve;
    int status = 404;
    // Pumps that pass before the answer (0: the next pump).
    int delayPumps = 0;

    // Serve the bundle registered for the URL.
    static FakeBundleReply serve(int delayPumps = 0) { return {Kind::Serve, 200, delayPumps}; }
    // Answer with an HTTP status.
    static FakeBundleReply httpStatus(int status) { return {Kind::HttpStatus, status, 0}; }
    // Fail without an answer.
    static FakeBundleReply connectionFailure() { return {Kind::ConnectionFailure, 0, 0}; }
    // Answer with something that is no bundle.
    static FakeBundleReply invalid() { return {Kind::Invalid, 200, 0}; }
    // Never answer.
    static FakeBundleReply never() { return {Kind::Never, 0, 0}; }
};

// A bundle source for framework and game tests: serves FakeBundles by URL from memory, answers 404 for
// unknown URLs, and records fetches.
class FakeBundleSource final : public BundleSource {
public:
    // Serve `bundle` at `url` (the content base followed by its name).
    void add(std::string url, FakeBundle bundle);
    // Answer fetches of `url` with `reply` instead.
    void script(std::string url, FakeBundleReply reply);

    // URLs fetched, in order.
    const std::vector<std::string>& fetches() const { return fetches_; }
    // Number of fetches of `url`.
    int fetchCount(const std::string& url) const;

    bool handles(std::string_view) const override { return true; }
    void fetch(BundleFetchRequest request, BundleFetchCallback done) override;
    void pump() override;

private:
    struct Job {
        BundleFetchRequest request;
        BundleFetchCallback done;
        FakeBundleReply reply;
    };
    std::map<std::string, FakeBundle> bundles_;
    std::map<std::string, FakeBundleReply> replies_;
    std::vector<std::string> fetches_;
    std::deque<Job> jobs_;
};

} // namespace engine::testing
