// Bundle directories on disk: reading, verifying, copying and writing them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Manifest.h"

namespace engine {

// How closely a bundle directory is checked.
struct BundleCheckOptions {
    // The name the manifest must carry; empty accepts any valid name.
    std::string expectedName;
    // Compare every file with the MD5 the manifest gives (sizes are always compared).
    bool checkDigests = true;
};

// The manifest of the bundle in `dir` once every listed file is a regular file inside `dir` (symbolic links
// may not lead out of it) with the listed size and digest; none otherwise, with the reason in `error`.
std::optional<BundleManifest> verifyBundleDirectory(const std::filesystem::path& dir,
                                                    const BundleCheckOptions& options = {},
                                                    std::string* error = nullptr);

// Copy the manifest and the files it lists from the bundle in `from` into the directory `into`, refusing
// unsafe paths and files that lead out of `from`. Nothing is verified beyond that.
bool copyBundleDirectory(const std::filesystem::path& from, const std::filesystem::path& into,
                         std::string* error = nullptr);

// One file to put into a bundle written by writeBundleDirectory.
struct BundleFile {
    // The manifest entry; `size` and `md5` are filled in from `bytes`.
    AssetEntry entry;
    std::string bytes;
};

// Write a bundle directory at `dir` (created if missing): every file, then the manifest with each
// entry's size and MD5. Returns whether everything was written.
bool writeBundleDirectory(const std::filesystem::path& dir, BundleManifest manifest,
                          const std::vector<BundleFile>& files, std::string* error = nullptr);

// The whole file, or none when it cannot be read or is longer than `maxBytes`.
std::optional<std::string> readWholeFile(const std::filesystem::path& file,
                                         int64_t maxBytes = kMaxAssetBytes);
// Write `bytes` to `file`, creating its parent directories. Returns whether it succeeded.
bool writeWholeFile(const std::filesystem::path& file, std::string_view bytes);
// Whether `file`, with symbolic links resolved, is a regular file inside `dir`.
bool isRegularFileInside(const std::filesystem::path& dir, const std::filesystem::path& file);

} // namespace engine
