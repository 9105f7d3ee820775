// The engine's one switchable debug log.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Plain-text debug log; colour mark-up is kept as text. Errors are always written.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    // Write an informational line (only while logging is enabled).
    static void info(std::string_view line);
    // Write a warning line (only while logging is enabled).
    static void warning(std::string_view line);
    // Write an error line.
    static void error(std::string_view line);
    // Switch informational and warning lines on or off.
    static void setEnabled(bool enabled);
    // Whether informational lines are written.
    static bool isEnabled();
    // Replace where lines go (stderr by default); an empty sink restores the default.
    static void setSink(Sink sink);
};

} // namespace engine
