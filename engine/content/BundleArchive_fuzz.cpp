// Bundle archives come from the network and are unpacked to disk: whatever the bytes, nothing may be
// written outside the target directory, nothing but the manifest and its files inside it, and the
// manifest written is the one that was checked.
// Seeds: content/uploads/manifest.json
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#include "engine/content/BundleArchive.h"
#include "engine/content/Manifest.h"

namespace fs = std::filesystem;

namespace {

const fs::path& scratch() {
    static const fs::path dir = [] {
        std::string templ = (fs::temp_directory_path() / "kibo-archive-fuzz-XXXXXX").string();
        if (!::mkdtemp(templ.data())) std::abort();
        return fs::path(templ);
    }();
    return dir;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A manifest given as input becomes an archive with filler bytes of the sizes it lists.
std::string archiveOf(std::string_view bytes) {
    if (engine::isBundleArchive(bytes)) return std::string(bytes);
    auto manifest = engine::parseManifest(bytes);
    if (!manifest) return std::string(engine::kBundleArchiveMagic) + std::string(bytes);
    std::set<std::string> seen;
    std::vector<std::string> files;
    for (const engine::AssetEntry& a : manifest->assets) {
        if (!seen.insert(a.path).second) continue;
        if (a.size > 1 << 16) return {};
        files.emplace_back(static_cast<size_t>(a.size), 'x');
    }
    return engine::joinBundleArchive(bytes, files);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string archive = archiveOf(std::string_view(reinterpret_cast<const char*>(data), size));
    const fs::path into = scratch() / "bundle";
    std::error_code ec;
    fs::remove_all(scratch(), ec);
    fs::create_directories(scratch(), ec);
    const bool unpacked = engine::unpackBundleArchive(archive, into);
    auto view = engine::readBundleArchive(archive);
    if (unpacked && !view) __builtin_trap(); // a write may still fail, e.g. a file where a directory goes
    for (const auto& entry : fs::directory_iterator(scratch()))
        if (entry.path() != into) __builtin_trap(); // something landed beside the target
    if (!unpacked) return 0;
    std::set<std::string> expected{engine::kManifestFileName};
    for (const auto& [path, bytes] : view->files)
        expected.insert(path);
    for (const auto& entry : fs::recursive_directory_iterator(into)) {
        if (entry.is_symlink()) __builtin_trap();
        if (entry.is_regular_file() && !expected.count(entry.path().lexically_relative(into).string()))
            __builtin_trap();
    }
    if (readAll(into / engine::kManifestFileName) != view->manifestText) __builtin_trap();
    for (const auto& [path, bytes] : view->files)
        if (readAll(into / path) != bytes) __builtin_trap();
    return 0;
}
