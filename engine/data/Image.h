// Pictures in memory: PNG and JPEG decoding, PNG encoding.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// An 8-bit RGBA picture, rows top to bottom, `width * height * 4` bytes.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Largest picture side accepted by the decoder.
constexpr int kMaxImageSide = 16384;
// Largest pixel count accepted by the decoder (bounds memory for hostile headers).
constexpr int64_t kMaxImagePixels = int64_t{1} << 25;

// A picture's size in pixels.
struct ImageSize {
    int width = 0;
    int height = 0;
};

// The size the header of PNG or JPEG bytes gives, when the header is readable and the size accepted; the
// pixels are not decoded.
std::optional<ImageSize> probeImage(std::span<const uint8_t> bytes);
// The picture in PNG or JPEG bytes (told apart by their signature), or none for anything unreadable.
std::optional<Image> decodeImage(std::span<const uint8_t> bytes);
// PNG bytes of the picture, or empty when its size and pixel data disagree.
std::vector<uint8_t> encodePng(const Image& image);

} // namespace engine
