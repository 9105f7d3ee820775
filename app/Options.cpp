/*
 * Turns command-line arguments into an Options value and works out where content is read from.
 * parseOptions walks the arguments from left to right and stops at the first one it refuses, so
 * the error describes the earliest problem and the options may then be half filled in. The other
 * helpers deal with content: one searches for a shipped directory, one writes a directory as a
 * URL, and contentBaseUrl uses the latter for a value that is not a URL already. Nothing is kept
 * between calls, but the results for directories depend on the file system and, for relative
 * paths, on the current directory.
 */
#include "app/Options.h"

#include <charconv>
#include <system_error>

namespace app {

namespace {

// The number has to fill the whole text: "12x" stops the conversion at "x", so ptr is not the end
// and nothing is returned. Leading blanks and "+" are refused by from_chars, as are values too
// large for T and a minus sign when T is unsigned.
template <class T> std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

} // namespace

bool isContentUrl(std::string_view value) {
    return value.starts_with("file://") || value.starts_with("http://") || value.starts_with("https://");
}

// When an option is repeated the later value wins: "--frames 3 --frames=5" leaves 5. Text values
// are copied into the result, so the views need to last only for the call.
ParseResult parseOptions(const std::vector<std::string_view>& args) {
    ParseResult r;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // The split is at the first "=", so "--screenshot=a=b.png" keeps "a=b.png" as its value.
        // Arguments without the leading "--" stay whole.
        if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        // Taking the following argument advances i, which keeps the loop from reading it again as
        // an option, so call this at most once per option. An inline value counts even when empty:
        // "--scene=" does not reach for the next argument.
        auto value = [&]() -> std::optional<std::string_view> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        auto flag = [&](bool& target) {
            if (inlineValue) r.error = std::string(name) + " takes no value";
            target = true;
        };

        if (name == "--help" || name == "-h") {
            flag(r.options.help);
        } else if (name == "--list-scenes") {
            flag(r.options.listScenes);
        } else if (name == "--list-games") {
            flag(r.options.listGames);
        } else if (name == "--fullscreen") {
            flag(r.options.fullscreen);
        } else if (name == "--print-scene") {
            flag(r.options.printScene);
        } else if (name == "--frames") {
            auto v = value();
            // A missing value and an unreadable one both leave n empty and so share one message.
            auto n = v ? parseNumber<int>(*v) : std::nullopt;
            if (!n || *n < 1)
                r.error = "--frames needs a whole number of frames, at least 1";
            else
                r.options.frames = *n;
        } else if (name == "--seed") {
            auto v = value();
            auto n = v ? parseNumber<uint64_t>(*v) : std::nullopt;
            if (!n)
                r.error = "--seed needs a whole number";
            else
                r.options.seed = *n;
        } else if (name == "--screenshot" || name == "--content" || name == "--scene" || name == "--script" ||
                   name == "--lesson") {
            auto v = value();
            if (!v || v->empty()) {
                r.error = std::string(name) + " needs a value";
            } else if (name == "--screenshot") {
                r.options.screenshot = *v;
            } else if (name == "--content") {
                r.options.content = *v;
            } else if (name == "--script") {
                r.options.script = *v;
            } else if (name == "--lesson") {
                r.options.lesson = *v;
            } else {
                r.options.scene = *v;
            }
        } else {
            r.error = "unknown option " + std::string(arg);
        }
        // Checked after each argument, so a later one cannot overwrite the message.
        if (!r.ok()) return r;
    }
    return r;
}

std::string usageText() {
    return "Usage: kibo [options]\n"
           "  --scene NAME        start in this scene (default: the splash; --list-scenes shows them)\n"
           "  --lesson CODES      start in a lesson of these games, e.g. B59,B60:2 (code[:level],...)\n"
           "  --content DIR|URL   content base: a directory or a file://, http:// or https:// URL\n"
           "                      (default: the content shipped with the program)\n"
           "  --seed N            seed every random source, for a reproducible run\n"
           "  --frames N          run N frames at fixed steps, then exit\n"
           "  --screenshot FILE   write a PNG of the last frame\n"
           "  --script FILE       play timed input from FILE (\"at 3.0 tap 640 360\", one a line)\n"
           "  --print-scene       print each scene, menu screen and lesson game as it starts\n"
           "  --fullscreen        start in full screen (F11 switches)\n"
           "  --list-scenes       print the scene names and exit\n"
           "  --list-games        print the codes of the games built in and exit\n"
           "Without a display, run headless with SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy.\n";
}

std::filesystem::path findShippedContent(const std::filesystem::path& executable,
                                         const std::filesystem::path& sourceTree) {
    // With an error code, a candidate that cannot be examined counts as absent instead of
    // throwing.
    std::error_code ec;
    const std::filesystem::path dir = executable.parent_path();
    // Order decides when several exist. For /opt/bin/kibo the candidates are /opt/bin/content,
    // /opt/content, /content and /opt/share/kibo/content, then the source tree's.
    std::vector<std::filesystem::path> candidates = {dir / "content", dir / ".." / "content",
                                                     dir / ".." / ".." / "content",
                                                     dir / ".." / "share" / "kibo" / "content"};
    if (!sourceTree.empty()) candidates.push_back(sourceTree / "content");
    for (const auto& c : candidates)
        if (std::filesystem::is_directory(c, ec)) return std::filesystem::weakly_canonical(c, ec);
    return {};
}

std::string fileUrlOf(const std::filesystem::path& directory) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // The bytes are read as unsigned so that those from 0x80 up give a valid index into kHex. "/"
    // stays plain to keep the path's separators.
    for (unsigned char c : std::filesystem::absolute(directory).lexically_normal().string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            // The high half of the byte comes first: "#" is 0x23 and becomes "%23".
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    if (!url.ends_with('/')) url += '/';
    return url;
}

std::optional<std::string> contentBaseUrl(std::string_view value) {
    // URLs are recognised first and are never looked up on disk.
    if (isContentUrl(value)) {
        std::string url(value);
        if (!url.ends_with('/')) url += '/';
        return url;
    }
    std::error_code ec;
    if (value.empty() || !std::filesystem::is_directory(std::filesystem::path(value), ec))
        return std::nullopt;
    return fileUrlOf(std::filesystem::path(value));
}

} // namespace app
