// Content bases and bundle addresses may come from settings and the remote configuration: decoding a
// file:// URL may not crash, and gives an absolute path without NUL or nothing.
// Seeds: content/app/sample-config.json
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/content/BundleSource.h"
#include "engine/data/Encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string& url : {std::string(text), "file://" + std::string(text),
                                   "file:///" + std::string(text), "file://localhost/" + std::string(text)}) {
        std::filesystem::path path = engine::FileBundleSource::pathOfUrl(url);
        if (path.empty()) continue;
        const std::string& s = path.native();
        if (!path.is_absolute() || s.find('\0') != std::string::npos) __builtin_trap();
        // The path, escaped again, names itself.
        std::string escaped = engine::urlFormEncode(s);
        for (size_t at = 0; (at = escaped.find("%2F", at)) != std::string::npos;)
            escaped.replace(at, 3, "/");
        for (size_t at = 0; (at = escaped.find('+', at)) != std::string::npos;)
            escaped.replace(at, 1, "%20");
        if (engine::FileBundleSource::pathOfUrl("file://" + escaped) != path) __builtin_trap();
    }
    return 0;
}
