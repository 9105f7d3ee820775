/*
 * Copies the video entries of bundle manifests into a link table, so a link's timing is known
 * before a player asks for it. The cache scan and the fetch wrapper meet in one path: open the
 * manifest, parse it, write one table entry per video. A bundle whose manifest cannot be read or
 * parsed adds nothing and reports no error.
 */
#include "app/BundleVideos.h"

#include <fstream>
#include <sstream>

#include "engine/core/World.h"
#include "engine/video/VideoSystem.h"

namespace app {

namespace {

constexpr const char* kManifestFile = "manifest.json";

} // namespace

int mapVideoLinks(engine::VideoLinkTable& table, const engine::BundleManifest& manifest) {
    for (const engine::VideoLinkEntry& v : manifest.videos)
        table.setFromContent(v.link, engine::VideoLinkContent{v.readyAfter, v.neverReady, v.duration, {}});
    // Counts manifest entries, not distinct links: a link listed twice counts twice.
    return static_cast<int>(manifest.videos.size());
}

int mapVideoLinksOf(engine::VideoLinkTable& table, const std::filesystem::path& bundleDir) {
    std::ifstream in(bundleDir / kManifestFile, std::ios::binary);
    if (!in) return 0;
    std::ostringstream text;
    text << in.rdbuf();
    const std::optional<engine::BundleManifest> manifest = engine::parseManifest(text.str());
    return manifest ? mapVideoLinks(table, *manifest) : 0;
}

int mapCachedVideoLinks(engine::VideoLinkTable& table, const std::filesystem::path& root,
                        engine::BundleVersion version) {
    // With the error code, a root that cannot be opened gives an empty range, and so 0, instead of
    // an exception.
    std::error_code ec;
    int mapped = 0;
    for (const auto& bundle : std::filesystem::directory_iterator(root, ec)) {
        // The cache's own staging area starts with a dot and holds nothing verified.
        if (bundle.path().filename().string().starts_with('.')) continue;
        const std::filesystem::path dir = bundle.path() / version.hex();
        if (std::filesystem::is_directory(dir, ec)) mapped += mapVideoLinksOf(table, dir);
    }
    return mapped;
}

void VideoLinkSource::fetch(engine::BundleFetchRequest request, engine::BundleFetchCallback done) {
    // Copied before the request is moved away, because the callback still needs the directory.
    std::filesystem::path into = request.into;
    // The callback holds a plain pointer, so the world must outlive the fetch.
    engine::World* world = &world_;
    inner_->fetch(std::move(request),
                  [world, into = std::move(into), done = std::move(done)](engine::BundleFetchResult result) {
                      if (result.status == engine::FetchStatus::Ok)
                          mapVideoLinksOf(world->system<engine::VideoSystem>().links(), into);
                      if (done) done(std::move(result));
                  });
}

} // namespace app
