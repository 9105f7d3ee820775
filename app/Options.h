// The desktop program's command line and where it finds its shipped content.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// What the command line asked for.
struct Options {
    // Run this many frames (fixed steps at the target frame rate), then exit; none: run until closed.
    std::optional<int> frames;
    // Write a PNG of the last frame here (empty: none).
    std::string screenshot;
    // Content base: a directory or a file://, http:// or https:// URL (empty: the shipped content).
    std::string content;
    // Seed of every random source (none: seeded from the clock).
    std::optional<uint64_t> seed;
    // Scene to start in (empty: the default start scene).
    std::string scene;
    // A file of timed input actions to play (see Script.h; empty: none).
    std::string script;
    // Start in the game scene with a lesson of these games ("B59,B60:2": codes, each with an optional
    // level; empty: none).
    std::string lesson;
    // Print each scene, menu screen and lesson game as it starts, on stdout.
    bool printScene = false;
    bool fullscreen = false;
    bool listScenes = false;
    bool listGames = false;
    bool help = false;
};

// The outcome of parsing: options, or the reason they were refused.
struct ParseResult {
    Options options;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Parse the arguments after the program name. Values come as "--name VALUE" or "--name=VALUE".
ParseResult parseOptions(const std::vector<std::string_view>& args);

// The usage text printed by --help.
std::string usageText();

// The shipped content directory: the first "content" directory beside the executable, one or two levels
// above it, under ../share/kibo, or in the source tree; empty when there is none.
std::filesystem::path findShippedContent(const std::filesystem::path& executable,
                                         const std::filesystem::path& sourceTree);

// A file:// URL of a local directory, ending in "/", with bytes outside the unreserved set escaped.
std::string fileUrlOf(const std::filesystem::path& directory);

// Whether `value` is a file://, http:// or https:// URL.
bool isContentUrl(std::string_view value);

// The content base URL for a --content value: URLs pass as given (a "/" added), directories become file://
// URLs; none when the value is neither a URL nor an existing directory.
std::optional<std::string> contentBaseUrl(std::string_view value);

} // namespace app
