/*
 * Packs a bundle directory into one string and takes such a string apart again. The files follow
 * the manifest with no names or sizes of their own, so the manifest alone says where each one
 * starts and ends. Packing and reading must therefore walk its assets in the same order and skip
 * repeated paths in the same way. Unpacking writes only what the reader has accepted.
 */
#include "engine/content/BundleArchive.h"

#include <charconv>
#include <set>

#include "engine/content/BundleDirectory.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

bool fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

} // namespace

bool isBundleArchive(std::string_view bytes) {
    return bytes.starts_with(kBundleArchiveMagic);
}

std::optional<std::string> packBundleArchive(const fs::path& dir, std::string* error) {
    std::optional<BundleManifest> manifest = verifyBundleDirectory(dir, {}, error);
    if (!manifest) return std::nullopt;
    std::optional<std::string> manifestText = readWholeFile(dir / kManifestFileName, kMaxManifestBytes);
    if (!manifestText) {
        fail(error, "manifest unreadable");
        return std::nullopt;
    }
    std::set<std::string> written;
    std::vector<std::string> files;
    for (const AssetEntry& a : manifest->assets) {
        // Several assets may share one file, whose bytes are stored once, at the first asset that
        // names it.
        if (!written.insert(a.path).second) continue;
        std::optional<std::string> bytes = readWholeFile(dir / a.path, a.size);
        // The size must match exactly: a file one byte short would shift the start of every file
        // after it when the archive is read.
        if (!bytes || static_cast<int64_t>(bytes->size()) != a.size) {
            fail(error, "asset \"" + a.name + "\" unreadable");
            return std::nullopt;
        }
        files.push_back(std::move(*bytes));
    }
    return joinBundleArchive(*manifestText, files);
}

// A manifest of 120 bytes gives the magic line, then "120" and a newline, the manifest and the
// files end to end. The order and sizes of the files are not checked here.
std::string joinBundleArchive(std::string_view manifestText, const std::vector<std::string>& files) {
    std::string out(kBundleArchiveMagic);
    out += std::to_string(manifestText.size());
    out += '\n';
    out += manifestText;
    for (const std::string& f : files)
        out += f;
    return out;
}

std::optional<BundleArchiveView> readBundleArchive(std::string_view archive, std::string* error) {
    auto refuse = [&](std::string why) -> std::optional<BundleArchiveView> {
        fail(error, std::move(why));
        return std::nullopt;
    };
    if (!isBundleArchive(archive)) return refuse("not a bundle archive");
    std::string_view rest = archive.substr(kBundleArchiveMagic.size());
    size_t newline = rest.find('\n');
    // At most 12 characters may stand before the newline, so the number always fits in 64 bits.
    if (newline == std::string_view::npos || newline == 0 || newline > 12)
        return refuse("bad archive header");
    uint64_t manifestBytes = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + newline, manifestBytes);
    if (ec != std::errc{} || end != rest.data() + newline) return refuse("bad archive header");
    rest.remove_prefix(newline + 1);
    if (manifestBytes > uint64_t(kMaxManifestBytes) || manifestBytes > rest.size())
        return refuse("archive manifest cut short");
    BundleArchiveView view;
    view.manifestText = rest.substr(0, manifestBytes);
    rest.remove_prefix(manifestBytes);
    std::optional<BundleManifest> manifest = parseManifest(view.manifestText, error);
    if (!manifest) return std::nullopt;
    view.manifest = std::move(*manifest);

    std::set<std::string> written;
    for (const AssetEntry& a : view.manifest.assets) {
        if (!written.insert(a.path).second) continue;
        // Unpacked beside it, such a file would replace the manifest just checked.
        if (a.path == kManifestFileName)
            return refuse("archive file \"" + a.path + "\" would replace its manifest");
        // Each size is compared with the bytes still left, so no sum can overflow: with 25 bytes
        // left, a file of 10 leaves 15, and a next one of 20 is refused. A negative size becomes a
        // huge unsigned number and is refused as well.
        if (static_cast<uint64_t>(a.size) > rest.size()) return refuse("archive data cut short");
        view.files.emplace_back(a.path, rest.substr(0, static_cast<size_t>(a.size)));
        rest.remove_prefix(static_cast<size_t>(a.size));
    }
    if (!rest.empty()) return refuse("archive has data beyond its manifest");
    return view;
}

bool unpackBundleArchive(std::string_view archive, const fs::path& into, std::string* error) {
    // The whole archive is checked before the first write, so a malformed one leaves the target
    // untouched. A write that fails later leaves the files written before it in place.
    std::optional<BundleArchiveView> view = readBundleArchive(archive, error);
    if (!view) return false;
    std::error_code fsError;
    fs::create_directories(into, fsError);
    if (!writeWholeFile(into / kManifestFileName, view->manifestText))
        return fail(error, "cannot write the manifest");
    for (const auto& [path, bytes] : view->files)
        if (!writeWholeFile(into / path, bytes)) return fail(error, "cannot write " + path);
    return true;
}

} // namespace engine
