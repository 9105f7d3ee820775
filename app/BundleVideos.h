// The streaming video stand-in learns each link's behaviour from the "videos" of the bundle manifests: the
// links of bundles fetched in this run and of those kept in the bundle cache from earlier runs.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/content/Bundle.h"
#include "engine/content/BundleSource.h"
#include "engine/content/Manifest.h"
#include "engine/video/VideoLinkTable.h"

namespace engine {
class World;
}

namespace app {

// Map every video link of `manifest` into `table`; returns how many were mapped.
int mapVideoLinks(engine::VideoLinkTable& table, const engine::BundleManifest& manifest);
// Map the video links of the bundle in directory `bundleDir` (its manifest.json); 0 when unreadable.
int mapVideoLinksOf(engine::VideoLinkTable& table, const std::filesystem::path& bundleDir);
// Map the video links of every bundle the cache at `root` keeps at `version` (<root>/<name>/<version>/).
int mapCachedVideoLinks(engine::VideoLinkTable& table, const std::filesystem::path& root,
                        engine::BundleVersion version);

// A bundle source that maps the video links of each bundle it fetches into the world's video system,
// before the cache verifies and hands the bundle over (so no player resolves a link too early).
class VideoLinkSource final : public engine::BundleSource {
public:
    VideoLinkSource(std::shared_ptr<engine::BundleSource> inner, engine::World& world)
        : inner_(std::move(inner)), world_(world) {}

    bool handles(std::string_view url) const override { return inner_->handles(url); }
    void fetch(engine::BundleFetchRequest request, engine::BundleFetchCallback done) override;
    void pump() override { inner_->pump(); }

private:
    std::shared_ptr<engine::BundleSource> inner_;
    engine::World& world_;
};

} // namespace app
