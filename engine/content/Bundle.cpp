/*
 * Turns a verified bundle directory into assets that are decoded one at a time, on demand. A
 * handle shares the loaded manifest and directory with other handles but keeps its own map of the
 * assets taken through it. loadAsset looks in that map first, then finds the manifest entry and
 * has decode fill in the data by type. Unloading drops both the map and the share, after which
 * lookups on the handle find nothing.
 */
#include "engine/content/Bundle.h"

#include <charconv>
#include <cstdio>

#include "engine/audio/Wav.h"
#include "engine/content/BundleDirectory.h"
#include "engine/core/Log.h"
#include "engine/data/Hash.h"
#include "engine/data/Image.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace fs = std::filesystem;

BundleVersion BundleVersion::fromText(std::string_view appVersion) {
    return fromHex(md5Hex(appVersion)).value_or(BundleVersion{});
}

std::optional<BundleVersion> BundleVersion::fromHex(std::string_view hex) {
    if (hex.size() != 32) return std::nullopt;
    BundleVersion v;
    for (int half = 0; half < 2; ++half) {
        std::string_view digits = hex.substr(static_cast<size_t>(half) * 16, 16);
        uint64_t value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        // Parsing stops without an error at the first character that is not a hex digit, so the
        // end must be checked too: a half starting with "12g" would otherwise pass as 0x12.
        if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
        (half == 0 ? v.high : v.low) = value;
    }
    return v;
}

std::string BundleVersion::hex() const {
    char buffer[33];
    // Zero padding keeps each half at 16 digits, so the text can be read back by fromHex: a low
    // half of 10 is written as fifteen zeros and an "a".
    std::snprintf(buffer, sizeof buffer, "%016llx%016llx", static_cast<unsigned long long>(high),
                  static_cast<unsigned long long>(low));
    return std::string(buffer, 32);
}

Bundle::Bundle(std::shared_ptr<const detail::LoadedBundle> loaded) : loaded_(std::move(loaded)) {
    if (loaded_) {
        // Copied into the handle so that name and version can still be read after unload has
        // dropped the shared copy.
        name_ = loaded_->name;
        version_ = loaded_->version;
    }
}

Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::open(const fs::path& dir, std::string* error) {
    std::optional<BundleManifest> manifest = verifyBundleDirectory(dir, {}, error);
    if (!manifest) return nullptr;
    auto loaded = std::make_shared<detail::LoadedBundle>();
    // The name must be copied before the manifest is moved from below. No version is set, so a
    // bundle opened this way has the all-zero one.
    loaded->name = manifest->name;
    loaded->directory = dir;
    loaded->manifest = std::move(*manifest);
    return std::make_shared<Bundle>(std::move(loaded));
}

const BundleManifest& Bundle::manifest() const {
    static const BundleManifest empty;
    return loaded_ ? loaded_->manifest : empty;
}

fs::path Bundle::directory() const {
    return loaded_ ? loaded_->directory : fs::path();
}

bool Bundle::hasAsset(std::string_view assetName) const {
    return manifest().find(assetName) != nullptr;
}

// Reads an asset's file into its typed data; false (with a log line) when it does not decode.
bool Bundle::decode(BundleAsset& asset, const fs::path& file, const std::string& bundleName) {
    const AssetEntry& e = asset.entry_;
    auto warn = [&](std::string_view why) {
        Log::warning("bundle " + bundleName + ": asset " + e.name + " " + std::string(why));
        return false;
    };
    if (e.type == AssetType::Audio) {
        double length = e.length.value_or(-1);
        // A missing or negative length is taken from the file. If that fails too, the warning's
        // false result is dropped on purpose of this branch: the clip still loads, with length 0.
        if (length < 0) {
            WavResult wav = readWavFile(file);
            if (wav.ok)
                length = wav.info.length;
            else
                warn("has no length and is not a readable WAV file; length 0");
        }
        asset.clip_ = makeClip(e.name, length < 0 ? 0 : length, file.string());
        return true;
    }
    std::optional<std::string> bytes = readWholeFile(file, e.size);
    if (!bytes) return warn("cannot be read");
    switch (e.type) {
    case AssetType::Json: {
        std::string why;
        std::optional<Json> doc = parseJson(*bytes, JsonParseOptions{}, &why);
        if (!doc) return warn("is not JSON: " + why);
        asset.json_ = std::move(*doc);
        return true;
    }
    case AssetType::Image: {
        auto data = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
        // Only the header is read: the pixels are decoded from the file when the picture is drawn.
        std::optional<ImageSize> image = probeImage(data);
        if (!image) return warn("is not a readable PNG or JPEG picture");
        auto s = std::make_shared<Sprite>();
        s->name = e.name;
        s->pixelWidth = image->width;
        s->pixelHeight = image->height;
        s->pixelsPerUnit = e.pixelsPerUnit;
        s->pivot = e.pivot;
        s->border = e.border;
        s->outline = e.outline;
        s->texturePath = file.string();
        asset.sprite_ = std::move(s);
        return true;
    }
    case AssetType::Text:
        asset.text_ = toNfc(sanitizeUtf8(*bytes));
        return true;
    case AssetType::Audio:
        break;
    }
    return false;
}

std::shared_ptr<const BundleAsset> Bundle::loadAsset(std::string_view assetName) {
    if (!loaded_) return nullptr;
    // A repeated load returns the same object. Only successful decodes enter the map, so an asset
    // that failed is read again on the next call.
    if (auto it = taken_.find(assetName); it != taken_.end()) return it->second;
    const AssetEntry* entry = loaded_->manifest.find(assetName);
    if (!entry) return nullptr;
    auto asset = std::make_shared<BundleAsset>();
    // The entry is copied, so the asset does not depend on the manifest after an unload. It must
    // be set before decode, which takes the type and size from it.
    asset->entry_ = *entry;
    if (!decode(*asset, loaded_->directory / entry->path, name_)) return nullptr;
    taken_.emplace(std::string(assetName), asset);
    return asset;
}

std::optional<Json> Bundle::loadJson(std::string_view assetName) {
    std::shared_ptr<const BundleAsset> asset = loadAsset(assetName);
    // An asset of another type gives none here, yet it has been decoded and stays in the map. The
    // caller gets its own copy of the document.
    if (!asset || !asset->json()) return std::nullopt;
    return *asset->json();
}

void Bundle::unload(bool keepTaken) {
    // The assets must be marked before the map is cleared, since the map is the handle's only way
    // to reach them. Marking makes their accessors read empty for callers who still hold them;
    // assets taken through other handles are not affected.
    if (!keepTaken)
        for (auto& [name, asset] : taken_)
            asset->released_ = true;
    taken_.clear();
    loaded_.reset();
}

} // namespace engine
