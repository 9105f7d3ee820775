// Lists and records in the preferences are JSON text another build, or a damaged file, may have written:
// reading them may not crash, and a list read writes back to the same list.
// Seeds: content/app/lessons/age3-vi.json content/app/sample-config.json
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "framework/core/PrefsExtra.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setSink([](engine::LogLevel, std::string_view) {}), true);
    (void)quiet;
    // No world: prefs() is the in-memory fallback store.
    kibo::prefs().setString("list", std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<int> numbers = kibo::PrefsExtra::GetList<int>("list", {7});
    std::vector<std::string> texts = kibo::PrefsExtra::GetList<std::string>("list");
    (void)kibo::PrefsExtra::Get("list", engine::Json::object());
    kibo::PrefsExtra::SetList("again", numbers);
    if (kibo::PrefsExtra::GetList<int>("again") != numbers) __builtin_trap();
    kibo::PrefsExtra::SetList("again", texts);
    if (kibo::PrefsExtra::GetList<std::string>("again") != texts) __builtin_trap();
    return 0;
}
