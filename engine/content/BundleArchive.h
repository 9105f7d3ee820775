// The single-file form of a bundle: the manifest followed by the asset files (see BundleFormat.md).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/Manifest.h"

namespace engine {

// First line of every bundle archive.
inline constexpr std::string_view kBundleArchiveMagic = "kibo-bundle 1\n";
// File name suffix of bundle archives.
inline constexpr std::string_view kBundleArchiveSuffix = ".kbundle";

// Whether `bytes` start like a bundle archive.
bool isBundleArchive(std::string_view bytes);
// An archive of a manifest text and the bytes of its distinct files, in the order the manifest lists them.
std::string joinBundleArchive(std::string_view manifestText, const std::vector<std::string>& files);
// The archive of the verified bundle directory `dir`, or none with the reason in `error`.
std::optional<std::string> packBundleArchive(const std::filesystem::path& dir, std::string* error = nullptr);
// The parts of a well-formed archive; the views point into the archive's bytes.
struct BundleArchiveView {
    BundleManifest manifest;
    std::string_view manifestText;
    // Each distinct file path with its bytes, in manifest order.
    std::vector<std::pair<std::string, std::string_view>> files;
};

// The parts of `archive`, or none when it is malformed: a bad header or manifest, unsafe paths, data
// shorter or longer than the manifest says, a file at the manifest's own path.
std::optional<BundleArchiveView> readBundleArchive(std::string_view archive, std::string* error = nullptr);
// Write the bundle in `archive` into the directory `into` (created if missing), refusing malformed
// archives: a bad header or manifest, unsafe paths, data shorter or longer than the manifest says.
bool unpackBundleArchive(std::string_view archive, const std::filesystem::path& into,
                         std::string* error = nullptr);

} // namespace engine
