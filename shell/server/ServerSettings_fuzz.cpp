// The server settings file sits beside the program where anyone with the machine can edit it: reading any
// bytes may not crash, and the base addresses read never end in '/'.
// Seeds: content/app/sample-config.json
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/Log.h"
#include "shell/server/ServerSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path file = [] {
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        std::string templ = (std::filesystem::temp_directory_path() / "kibo-settings-fuzz-XXXXXX").string();
        int fd = ::mkstemp(templ.data());
        if (fd < 0) std::abort();
        ::close(fd);
        return std::filesystem::path(templ);
    }();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    kibo::ServerSettings settings = kibo::loadServerSettings(file);
    for (const std::string* base :
         {&settings.accountBaseUrl, &settings.configBaseUrl, &settings.contentBaseUrl})
        if (!base->empty() && base->back() == '/') __builtin_trap();
    (void)settings.contentBundleBase();
    return 0;
}
