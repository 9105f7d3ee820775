// Letting the user pick a picture file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Process.h"

namespace engine {

// Lets the user choose one file.
class ImagePicker {
public:
    virtual ~ImagePicker() = default;
    // Ask for one file of a MIME type ("image/*") with a title (empty: the system's); the chosen path, or
    // empty when the user chose nothing. Blocks while the chooser is open.
    virtual std::string pick(std::string_view mimeType, std::string_view title) = 0;
    // The whole file, or none when it cannot be read.
    static std::optional<std::vector<uint8_t>> readFile(const std::filesystem::path& path);
};

// The desktop: the file chooser of zenity, when it is installed; otherwise nothing is ever picked.
class DesktopImagePicker final : public ImagePicker {
public:
    std::string pick(std::string_view mimeType, std::string_view title) override;
};

} // namespace engine
