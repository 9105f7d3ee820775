/*
 * Runs the zenity file chooser as a child process and turns its output into a path; separately,
 * reads a whole file into memory up to a size limit. Picking does not open the chosen file, so a
 * returned path may still fail to read.
 */
#include "engine/platform/ImagePicker.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Largest file readFile hands over.
constexpr std::streamoff kMaxPickedBytes = std::streamoff{64} << 20;

} // namespace

std::optional<std::vector<uint8_t>> ImagePicker::readFile(const std::filesystem::path& path) {
    // Opening at the end makes tellg report the file size; the seek back to 0 must come before the
    // read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::streamoff size = in.tellg();
    if (size < 0 || size > kMaxPickedBytes) return std::nullopt;
    in.seekg(0);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // An empty file skips the read and gives an empty vector, distinct from the nullopt of a
    // failure; a short read counts as failure.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

std::string DesktopImagePicker::pick(std::string_view mimeType, std::string_view title) {
    std::filesystem::path zenity = findProgram("zenity");
    if (zenity.empty()) {
        Log::info("image picker: no file chooser (zenity) installed");
        return {};
    }
    std::vector<std::string> argv = {zenity.string(), "--file-selection"};
    if (!title.empty()) argv.push_back("--title=" + std::string(title));
    if (mimeType.starts_with("image/"))
        argv.push_back("--file-filter=Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG");
    int exitCode = -1;
    std::optional<std::string> out = runAndCapture(argv, &exitCode);
    if (!out || exitCode != 0) return {};
    std::string path = std::move(*out);
    // Only line breaks at the end are stripped, so spaces in a file name survive.
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r'))
        path.pop_back();
    return path.empty() || path.front() != '/' ? std::string() : path;
}

} // namespace engine
