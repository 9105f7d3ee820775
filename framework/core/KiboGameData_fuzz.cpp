// Lesson sets ship with the app and may come with content updates: reading one may not crash.
// Seeds: content/app/lessons/*.json
#include <cstddef>
#include <cstdint>

#include "engine/core/Log.h"
#include "framework/core/KiboGameData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setSink([](engine::LogLevel, std::string_view) {}), true);
    (void)quiet;
    auto doc = engine::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!doc) return 0;
    (void)kibo::KiboLessonInfo::fromJson(*doc);
    return 0;
}
