/*
 * Decodes PNG and JPEG bytes into tightly packed 8-bit RGBA, reads just their size, and encodes
 * RGBA back to PNG. The leading signature bytes choose between libpng's simplified API and
 * libjpeg, and both routes pass the header's dimensions through sizeAccepted before pixel memory
 * is allocated. On the JPEG route, readJpeg serves both probing and decoding, and libjpeg errors
 * come back to it by longjmp instead of ending the process. Unreadable or oversized input gives an
 * empty optional, and encodePng reports failure with an empty vector.
 */
#include "engine/data/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <cstring>
#include <jpeglib.h>

namespace engine {
namespace {

// libjpeg scans beyond this many mean a hostile progressive file that would take minutes to decode.
constexpr int kMaxJpegScans = 256;

// Takes 64-bit values so the product cannot overflow: two sides of 16384 give 268435456. The area
// limit is the tighter one for large pictures: 16384 x 2048 is exactly 33554432 pixels and passes,
// 16384 x 2049 does not. At 4 bytes a pixel this caps a decoded picture at 128 MiB.
bool sizeAccepted(int64_t w, int64_t h) {
    return w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide && w * h <= kMaxImagePixels;
}

bool isPng(std::span<const uint8_t> b) {
    return b.size() >= 8 && png_sig_cmp(b.data(), 0, 8) == 0;
}
bool isJpeg(std::span<const uint8_t> b) {
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

std::optional<Image> decodePng(std::span<const uint8_t> bytes) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    if (!sizeAccepted(png.width, png.height)) {
        png_image_free(&png);
        return std::nullopt;
    }
    // Beginning the read fills in the file's own format; overwriting it asks libpng to convert
    // grey, palette or 16-bit data to 8-bit RGBA. It must be set before PNG_IMAGE_SIZE, which
    // computes the buffer size from it.
    png.format = PNG_FORMAT_RGBA;
    Image img{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    img.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, img.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return img;
}

// `mgr` has to stay the first member: libjpeg holds only a pointer to it, and jpegFail casts that
// pointer back to the whole struct to reach `jump`.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// Replaces libjpeg's default error exit, which would terminate the process. Control resumes at the
// setjmp in readJpeg with the value 1.
[[noreturn]] void jpegFail(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}
void jpegQuiet(j_common_ptr) {}
// Called by libjpeg while it works. The 257th scan ends the decode through the same path as any
// other error; `is_decompressor` is tested first because only the decompress struct has a scan
// number.
void jpegProgress(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->is_decompressor && d->input_scan_number > kMaxJpegScans) jpegFail(cinfo);
}

// Kept apart from decodeJpeg so no object with a destructor lives in the frame that longjmp leaves. With
// `headerOnly`, only the size is read (into img.width and img.height).
bool readJpeg(std::span<const uint8_t> bytes, jpeg_decompress_struct& cinfo, Image& img, bool headerOnly) {
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    err.mgr.output_message = jpegQuiet;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = jpegProgress;
    // Armed before the decompressor is created, so that errors raised during creation land here
    // too.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // Set after creation, which clears the struct except for a few fields such as `err`.
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // libjpeg does not convert CMYK or YCCK to RGB, so those are requested as CMYK and converted
    // by hand below. Both output layouts have four bytes per pixel, so one stride fits either. The
    // choice follows the header read, which resets the output colour space to a default.
    bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    if (!sizeAccepted(cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    if (headerOnly) {
        img.width = static_cast<int>(cinfo.image_width);
        img.height = static_cast<int>(cinfo.image_height);
        jpeg_destroy_decompress(&cinfo);
        return true;
    }
    jpeg_start_decompress(&cinfo);
    img.width = static_cast<int>(cinfo.output_width);
    img.height = static_cast<int>(cinfo.output_height);
    size_t stride = static_cast<size_t>(img.width) * 4;
    img.rgba.resize(stride * static_cast<size_t>(img.height));
    while (cinfo.output_scanline < cinfo.output_height) {
        // Computed before the read, because reading a row advances `output_scanline`.
        uint8_t* out = img.rgba.data() + stride * cinfo.output_scanline;
        JSAMPROW rows[1] = {out};
        if (jpeg_read_scanlines(&cinfo, rows, 1) != 1) {
            jpeg_destroy_decompress(&cinfo);
            return false;
        }
        if (cmyk) {
            // Adobe writes CMYK inverted, which is how nearly every CMYK JPEG in the wild is stored.
            bool inverted = cinfo.saw_Adobe_marker;
            for (size_t x = 0; x < stride; x += 4) {
                // All four inks are copied out first since the result overwrites them in place. In
                // inverted form 255 means no ink, so colour times black gives light directly: m =
                // 100 and k = 128 give 12800 / 255 = 50.
                int c = out[x], m = out[x + 1], y = out[x + 2], k = out[x + 3];
                if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
                out[x] = static_cast<uint8_t>(c * k / 255);
                out[x + 1] = static_cast<uint8_t>(m * k / 255);
                out[x + 2] = static_cast<uint8_t>(y * k / 255);
                out[x + 3] = 255;
            }
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

std::optional<Image> decodeJpeg(std::span<const uint8_t> bytes) {
    jpeg_decompress_struct cinfo;
    Image img;
    if (!readJpeg(bytes, cinfo, img, false)) return std::nullopt;
    return img;
}

} // namespace

std::optional<ImageSize> probeImage(std::span<const uint8_t> bytes) {
    if (isPng(bytes)) {
        png_image png;
        std::memset(&png, 0, sizeof png);
        png.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
        // The size is copied out and the libpng state freed by hand, since no finishing read
        // follows to release it.
        const ImageSize size{static_cast<int>(png.width), static_cast<int>(png.height)};
        const bool accepted = sizeAccepted(png.width, png.height);
        png_image_free(&png);
        if (!accepted) return std::nullopt;
        return size;
    }
    if (isJpeg(bytes)) {
        jpeg_decompress_struct cinfo;
        Image img;
        if (!readJpeg(bytes, cinfo, img, true)) return std::nullopt;
        return ImageSize{img.width, img.height};
    }
    return std::nullopt;
}

std::optional<Image> decodeImage(std::span<const uint8_t> bytes) {
    if (isPng(bytes)) return decodePng(bytes);
    if (isJpeg(bytes)) return decodeJpeg(bytes);
    return std::nullopt;
}

std::vector<uint8_t> encodePng(const Image& image) {
    // libpng derives how much to read from the width and height alone, so a shorter `rgba` would
    // be read past its end.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
        return {};
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // This call encodes once just to learn the length; the next one encodes into the buffer and
    // stores the bytes actually written in `size`.
    if (!png_image_write_get_memory_size(png, size, 0, image.rgba.data(), 0, nullptr)) return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

} // namespace engine
