/*
 * Reads, checks, copies and writes bundles held as a directory: one manifest plus the files it
 * lists. Verifying and copying both start from readManifestIn and then walk the manifest's assets,
 * passing each path through isRegularFileInside before the file is read or copied. Writing goes
 * the other way: size and digest are taken from the bytes at hand and the manifest is put down
 * last. Nothing is kept between calls; failures come back as false or an empty optional, with a
 * reason when the caller passed an error string.
 */
#include "engine/content/BundleDirectory.h"

#include <fstream>
#include <system_error>

#include "engine/data/Hash.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The constant false lets a bool function set the reason and leave in one statement; a null
// `error` drops the reason.
bool fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

// Compares whole path components, so with root /a/b the path /a/bc/f is refused, which a plain
// string prefix test would let through. Both paths must already be canonical, because a `..`
// component is compared as ordinary text.
bool isWithin(const fs::path& root, const fs::path& p) {
    auto r = root.begin(), x = p.begin();
    for (; r != root.end(); ++r, ++x)
        if (x == p.end() || *r != *x) return false;
    // If p is used up as well, it equals root, and the directory itself does not count as inside.
    return x != p.end();
}

std::optional<BundleManifest> readManifestIn(const fs::path& dir, std::string* error) {
    fs::path file = dir / kManifestFileName;
    if (!isRegularFileInside(dir, file)) {
        fail(error, "no manifest");
        return std::nullopt;
    }
    std::optional<std::string> text = readWholeFile(file, kMaxManifestBytes);
    if (!text) {
        fail(error, "manifest unreadable or too large");
        return std::nullopt;
    }
    return parseManifest(*text, error);
}

} // namespace

bool isRegularFileInside(const fs::path& dir, const fs::path& file) {
    std::error_code ec;
    fs::path root = fs::canonical(dir, ec);
    if (ec) return false;
    // canonical reports an error for a path that does not exist, so a missing file ends here as
    // false, without an exception.
    fs::path target = fs::canonical(file, ec);
    if (ec) return false;
    return isWithin(root, target) && fs::is_regular_file(target, ec);
}

std::optional<std::string> readWholeFile(const fs::path& file, int64_t maxBytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    // The last read usually comes up short and sets the fail bit, yet its bytes count: a
    // 70000-byte file arrives as 65536 and then 4464 bytes. Hence gcount, not the stream state,
    // decides what is appended.
    while (in) {
        in.read(buffer, sizeof buffer);
        std::streamsize got = in.gcount();
        if (got <= 0) break;
        // Tested before appending, so `bytes` never grows past the limit; a file of exactly
        // maxBytes is accepted.
        if (static_cast<int64_t>(bytes.size()) + got > maxBytes) return std::nullopt;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    // bad() singles out a real read error; fail() is also set by an ordinary end of file.
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool writeWholeFile(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    // An error here is not reported by itself; it shows up as the failed open below.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk may surface only now; the stream has
    // to be tested after this.
    out.close();
    return !out.fail();
}

std::optional<BundleManifest> verifyBundleDirectory(const fs::path& dir, const BundleCheckOptions& options,
                                                    std::string* error) {
    std::optional<BundleManifest> manifest = readManifestIn(dir, error);
    if (!manifest) return std::nullopt;
    if (!options.expectedName.empty() && manifest->name != options.expectedName) {
        fail(error, "manifest names \"" + manifest->name + "\", expected \"" + options.expectedName + "\"");
        return std::nullopt;
    }
    for (const AssetEntry& a : manifest->assets) {
        fs::path file = dir / a.path;
        if (!isRegularFileInside(dir, file)) {
            fail(error, "asset \"" + a.name + "\": file missing or outside the bundle");
            return std::nullopt;
        }
        std::error_code ec;
        auto size = fs::file_size(file, ec);
        if (ec || static_cast<int64_t>(size) != a.size) {
            fail(error, "asset \"" + a.name + "\": size differs from the manifest");
            return std::nullopt;
        }
        // An entry without a digest is checked by size alone. Limiting the read to the listed size
        // makes a file that grew after the size check fail here.
        if (options.checkDigests && !a.md5.empty()) {
            std::optional<std::string> bytes = readWholeFile(file, a.size);
            if (!bytes || md5Hex(*bytes) != a.md5) {
                fail(error, "asset \"" + a.name + "\": digest differs from the manifest");
                return std::nullopt;
            }
        }
    }
    return manifest;
}

bool copyBundleDirectory(const fs::path& from, const fs::path& into, std::string* error) {
    std::optional<BundleManifest> manifest = readManifestIn(from, error);
    if (!manifest) return false;
    std::error_code ec;
    fs::create_directories(into, ec);
    if (!fs::copy_file(from / kManifestFileName, into / kManifestFileName,
                       fs::copy_options::overwrite_existing, ec))
        return fail(error, "cannot copy the manifest: " + ec.message());
    for (const AssetEntry& a : manifest->assets) {
        fs::path source = from / a.path;
        // Each file is checked just before its own copy, so a failure midway leaves the manifest
        // and the earlier files in `into`.
        if (!isRegularFileInside(from, source))
            return fail(error, "asset \"" + a.name + "\": file missing or outside the bundle");
        fs::path target = into / a.path;
        fs::create_directories(target.parent_path(), ec);
        if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec))
            return fail(error, "asset \"" + a.name + "\": cannot copy: " + ec.message());
    }
    return true;
}

bool writeBundleDirectory(const fs::path& dir, BundleManifest manifest, const std::vector<BundleFile>& files,
                          std::string* error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Entries the caller left in the manifest are dropped; the list is rebuilt from `files`, in
    // their order.
    manifest.assets.clear();
    for (const BundleFile& f : files) {
        if (!isSafeBundlePath(f.entry.path)) return fail(error, "unsafe path \"" + f.entry.path + "\"");
        if (!writeWholeFile(dir / f.entry.path, f.bytes)) return fail(error, "cannot write " + f.entry.path);
        AssetEntry entry = f.entry;
        entry.size = static_cast<int64_t>(f.bytes.size());
        entry.md5 = md5Hex(f.bytes);
        manifest.assets.push_back(std::move(entry));
    }
    // Coming after the files, this step is not reached when one of them fails, so no new manifest
    // then lists files that were not written. The replace handler substitutes invalid UTF-8 in
    // strings, where the default one would throw.
    if (!writeWholeFile(dir / kManifestFileName,
                        manifestToJson(manifest).dump(2, ' ', false, Json::error_handler_t::replace)))
        return fail(error, "cannot write the manifest");
    return true;
}

} // namespace engine
