// Manifests and bundle archives come from the network: neither reader may crash on any input.
// Seeds: content/uploads/manifest.json
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/content/BundleArchive.h"
#include "engine/content/Manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (auto manifest = engine::parseManifest(bytes)) {
        auto again = engine::parseManifest(engine::manifestToJson(*manifest).dump());
        if (!again || again->assets.size() != manifest->assets.size()) __builtin_trap();
    }
    std::string archive(engine::kBundleArchiveMagic);
    archive += bytes;
    (void)engine::readBundleArchive(archive);
    (void)engine::readBundleArchive(bytes);
    return 0;
}
