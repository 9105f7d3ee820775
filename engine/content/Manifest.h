// Content bundle manifests: what a bundle holds, read from and written to its "manifest.json".
// The format is described in engine/content/BundleFormat.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Json.h"
#include "engine/render/Sprite.h"

namespace engine {

// File name of the manifest at the top of every bundle.
inline constexpr const char* kManifestFileName = "manifest.json";
// Largest manifest accepted, in bytes.
inline constexpr int64_t kMaxManifestBytes = int64_t{4} << 20;
// Largest asset file accepted, in bytes.
inline constexpr int64_t kMaxAssetBytes = int64_t{256} << 20;
// Most assets one bundle may list.
inline constexpr size_t kMaxBundleAssets = 20000;

// Kinds of asset a bundle carries.
enum class AssetType { Json, Image, Audio, Text };

// Name of an asset type as written in manifests: "json", "image", "audio" or "text".
std::string_view assetTypeName(AssetType type);
// The asset type of a manifest name, or none.
std::optional<AssetType> assetTypeFromName(std::string_view name);

// One asset of a manifest.
struct AssetEntry {
    std::string name;
    AssetType type = AssetType::Json;
    // File inside the bundle, relative, '/'-separated.
    std::string path;
    // Exact file size in bytes.
    int64_t size = 0;
    // MD5 of the file as 32 lower-case hex digits; empty when the manifest gives none.
    std::string md5;
    // Images: pixels per world unit, pivot (0..1 from the lower left), borders in pixels for sliced
    // drawing, and an optional outline in world units relative to the pivot.
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    std::vector<Vec2> outline;
    // Audio: length in seconds, when the manifest states it.
    std::optional<double> length;
};

// Stand-in data for one streaming video link (what the offline video player needs).
struct VideoLinkEntry {
    std::string link;
    // Seconds from preload until the link reports ready, when given.
    std::optional<double> readyAfter;
    // The link never reports ready ("readyAfter": null or "never").
    bool neverReady = false;
    // Length in seconds, when given.
    std::optional<double> duration;
    // The video file, relative to the bundle's address (empty when the bundle holds none).
    std::string path;
};

// The parsed manifest of a bundle.
struct BundleManifest {
    std::string name;
    // Content version text (informational; the cache is keyed by the app's version).
    std::string version;
    std::vector<AssetEntry> assets;
    std::vector<VideoLinkEntry> videos;

    // The asset with that exact name, or nullptr.
    const AssetEntry* find(std::string_view assetName) const;
};

// The manifest in `text`, or none when it is not a valid manifest (bad JSON, missing or mistyped members,
// unsafe paths, duplicate asset names); `error` receives the reason.
std::optional<BundleManifest> parseManifest(std::string_view text, std::string* error = nullptr);
// The manifest as JSON, members in the documented order.
Json manifestToJson(const BundleManifest& manifest);

// Whether `name` can name a bundle: 1..128 characters of letters, digits, '.', '_' and '-', not starting
// with '.'. Bundle names become directory names in the cache.
bool isValidBundleName(std::string_view name);
// Whether `path` stays inside a bundle: relative, '/'-separated, no empty, "." or ".." segments, no
// backslashes or control characters.
bool isSafeBundlePath(std::string_view path);

} // namespace engine
