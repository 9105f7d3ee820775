// A loaded content bundle and the assets taken from it.
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/content/Manifest.h"
#include "engine/data/Image.h"
#include "engine/data/Json.h"
#include "engine/render/Sprite.h"

namespace engine {

// A 128-bit bundle version; the cache keeps one directory per (bundle name, version).
struct BundleVersion {
    uint64_t high = 0;
    uint64_t low = 0;

    // The version of an app version text: its MD5.
    static BundleVersion fromText(std::string_view appVersion);
    // The version written as 32 hex digits, or none.
    static std::optional<BundleVersion> fromHex(std::string_view hex);
    // 32 lower-case hex digits.
    std::string hex() const;
    friend constexpr auto operator<=>(const BundleVersion&, const BundleVersion&) = default;
};

// One asset taken from a bundle. Its data lives as long as the asset, also after the bundle is unloaded,
// unless the bundle is unloaded with keepTaken false: then every accessor reads empty.
class BundleAsset {
public:
    // The asset's name in the manifest.
    const std::string& name() const { return entry_.name; }
    // Its type.
    AssetType type() const { return entry_.type; }
    // Its manifest entry.
    const AssetEntry& entry() const { return entry_; }
    // Whether the data is still available (see the class comment).
    bool isLoaded() const { return !released_; }
    // The document of a json asset, else nullptr.
    const Json* json() const { return !released_ && type() == AssetType::Json ? &json_ : nullptr; }
    // The picture of an image asset with its sprite metrics (decoded in memory), else null.
    SpriteRef sprite() const { return !released_ ? sprite_ : nullptr; }
    // The clip of an audio asset (played from its file in the cache), else null.
    AudioClipPtr audio() const { return !released_ ? clip_ : nullptr; }
    // The text of a text asset, else nullptr.
    const std::string* text() const { return !released_ && type() == AssetType::Text ? &text_ : nullptr; }

private:
    friend class Bundle;
    AssetEntry entry_;
    Json json_;
    SpriteRef sprite_;
    AudioClipPtr clip_;
    std::string text_;
    bool released_ = false;
};

namespace detail {
// The one loaded copy of a bundle, shared by every handle to it.
struct LoadedBundle {
    std::string name;
    BundleVersion version;
    std::filesystem::path directory;
    BundleManifest manifest;
};
} // namespace detail

// A caller's handle to a loaded bundle. Handles to one bundle share one loaded copy; the copy is unloaded
// when the last handle is unloaded or destroyed.
class Bundle {
public:
    // A handle to `loaded` (the bundle cache makes these).
    explicit Bundle(std::shared_ptr<const detail::LoadedBundle> loaded);
    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // Open the bundle directory `dir` in place, outside any cache, after checking it like a download;
    // null with the reason in `error` when it does not verify.
    static std::shared_ptr<Bundle> open(const std::filesystem::path& dir, std::string* error = nullptr);

    // The bundle's name.
    const std::string& name() const { return name_; }
    // The version it was loaded at.
    BundleVersion version() const { return version_; }
    // Whether this handle is still loaded.
    bool isLoaded() const { return loaded_ != nullptr; }
    // The manifest (empty once unloaded).
    const BundleManifest& manifest() const;
    // The directory holding the bundle's files (empty once unloaded).
    std::filesystem::path directory() const;
    // Whether the manifest lists an asset of that name.
    bool hasAsset(std::string_view assetName) const;

    // Load the named asset (read and decoded on first use, then shared); null when the bundle is unloaded,
    // has no such asset, or its file does not decode as its type.
    std::shared_ptr<const BundleAsset> loadAsset(std::string_view assetName);
    // The document of the named json asset, or none.
    std::optional<Json> loadJson(std::string_view assetName);

    // Let go of this handle's share of the bundle; assets already taken keep working unless `keepTaken`
    // is false. Later loads on this handle find nothing. Calling it again does nothing.
    void unload(bool keepTaken = true);

private:
    static bool decode(BundleAsset& asset, const std::filesystem::path& file, const std::string& bundleName);

    std::shared_ptr<const detail::LoadedBundle> loaded_;
    std::string name_;
    BundleVersion version_;
    std::map<std::string, std::shared_ptr<BundleAsset>, std::less<>> taken_;
};

using BundlePtr = std::shared_ptr<Bundle>;

} // namespace engine
