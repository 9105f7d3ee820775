// Feeds arbitrary bytes to the PNG and JPEG decoder; whatever decodes must encode and decode again.
// Seeds: content/app/menu/*.png
#include "engine/data/Image.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto img = engine::decodeImage({data, size});
    if (!img) return 0;
    if (img->rgba.size() != static_cast<size_t>(img->width) * static_cast<size_t>(img->height) * 4)
        std::abort();
    std::vector<uint8_t> png = engine::encodePng(*img);
    auto back = engine::decodeImage({png.data(), png.size()});
    if (!back || back->rgba != img->rgba) std::abort();
    return 0;
}
