// Checks that a PNG file is a real picture: it decodes, has the expected size when one is given, and is not
// blank (more than one colour). Used by the program's smoke test.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/data/Image.h"

int main(int argc, char** argv) {
    // FILE --light X Y: the pixel at X, Y (from the upper left) is light (a decoded video, not a dark panel).
    if (argc == 5 && std::string(argv[2]) == "--light") {
        std::ifstream file(argv[1], std::ios::binary);
        std::vector<uint8_t> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        auto picture = engine::decodeImage(data);
        const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
        if (!picture || x < 0 || y < 0 || x >= picture->width || y >= picture->height) {
            std::fprintf(stderr, "%s: no pixel %d, %d\n", argv[1], x, y);
            return 1;
        }
        const uint8_t* p = &picture->rgba[(static_cast<size_t>(y) * picture->width + x) * 4];
        if (p[0] + p[1] + p[2] < 3 * 128) {
            std::fprintf(stderr, "%s: pixel %d, %d is dark (%d %d %d)\n", argv[1], x, y, p[0], p[1], p[2]);
            return 1;
        }
        return 0;
    }
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: kibo_png_check FILE [WIDTH HEIGHT | --light X Y]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = engine::decodeImage(bytes);
    if (!image) {
        std::fprintf(stderr, "%s: not a readable picture\n", argv[1]);
        return 1;
    }
    if (argc == 4 && (image->width != std::atoi(argv[2]) || image->height != std::atoi(argv[3]))) {
        std::fprintf(stderr, "%s: %dx%d, expected %sx%s\n", argv[1], image->width, image->height, argv[2],
                     argv[3]);
        return 1;
    }
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < image->rgba.size() && colours.size() < 1000; i += 4)
        colours.insert(uint32_t{image->rgba[i]} << 24 | uint32_t{image->rgba[i + 1]} << 16 |
                       uint32_t{image->rgba[i + 2]} << 8 | image->rgba[i + 3]);
    std::printf("%s: %dx%d, %s%zu colours\n", argv[1], image->width, image->height,
                colours.size() >= 1000 ? "at least " : "", colours.size());
    if (colours.size() < 2) {
        std::fprintf(stderr, "%s: blank picture\n", argv[1]);
        return 1;
    }
    return 0;
}
