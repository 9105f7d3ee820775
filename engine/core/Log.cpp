#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
bool gEnabled = true;
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
void write(LogLevel level, std::string_view line) {
    if (level != LogLevel::Error && !gEnabled) return;
    if (auto& s = sink()) {
        s(level, line);
        return;
    }
    const char* tag = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "";
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
}
} // namespace

void Log::info(std::string_view line) {
    write(LogLevel::Info, line);
}
void Log::warning(std::string_view line) {
    write(LogLevel::Warning, line);
}
void Log::error(std::string_view line) {
    write(LogLevel::Error, line);
}
void Log::setEnabled(bool enabled) {
    gEnabled = enabled;
}
bool Log::isEnabled() {
    return gEnabled;
}
void Log::setSink(Sink s) {
    sink() = std::move(s);
}

} // namespace engine
