/*
 * Turns each message into a single escaped line and passes it to the installed sink, or to stderr
 * when there is none. The public calls all go through write(), which applies the on/off switch.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace engine {
namespace {
bool gEnabled = true;
// A function-local static is built on first use, so logging works even during the start-up of
// other static objects.
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
// `line` with its control characters escaped, so one entry is always one line and no text it carries can
// forge another.
std::string oneLine(std::string_view line) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        // Unsigned, so that UTF-8 bytes from 0x80 up compare as large values and pass unchanged.
        auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += "\\x";
            // High digit first: byte 0x1b is written as \x1b.
            out += kHex[u >> 4];
            out += kHex[u & 0xf];
        }
    }
    return out;
}

void write(LogLevel level, std::string_view raw) {
    if (level != LogLevel::Error && !gEnabled) return;
    const std::string escaped = oneLine(raw);
    const std::string_view line = escaped;
    if (auto& s = sink()) {
        // The view points into a local string, so a sink that keeps the text must copy it.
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
