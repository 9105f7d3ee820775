// Fonts through SDL2_ttf: finding a font that covers Vietnamese, real metrics for the engine's text
// measuring, and cached textures of rendered runs.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/TextLayout.h"

namespace app {

// Where the default font is looked for: $KIBO_FONT, then the Debian DejaVu Sans, then any DejaVu Sans or
// other TrueType font under the usual font directories; empty when there is none.
std::filesystem::path findDefaultFont();

// A run rendered white (tinted when drawn) at a pixel size.
struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int pixelSize = 0; // the size it was rendered at (the asked size, within the renderable range)
};

// The program's fonts. While it lives the engine measures text with its metrics.
class Fonts {
public:
    // `contentDir` holds named fonts under fonts/<name>.ttf; it may be empty.
    Fonts(SDL_Renderer* renderer, std::filesystem::path contentDir);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Whether a font was found and opened (otherwise texts are not drawn and metrics stay headless).
    bool isReady() const { return ready_; }
    // The default font file.
    const std::filesystem::path& defaultFile() const { return defaultFile_; }
    // Layout metrics of a font (empty: the default); they measure as the engine does.
    FontMetrics metrics(std::string_view font);
    // A run rendered at about `pixelSize` pixels in the font's style (TTF_STYLE_BOLD, TTF_STYLE_ITALIC); no
    // texture for empty runs or without a font.
    TextImage render(std::string_view font, std::string_view run, int pixelSize, int style = 0);
    // Release run textures not used for a while (call once a frame).
    void endFrame();

private:
    struct FontKey {
        std::string file;
        int size = 0;
        int style = 0;
        friend bool operator<(const FontKey& a, const FontKey& b) {
            if (a.style != b.style) return a.style < b.style;
            return a.size != b.size ? a.size < b.size : a.file < b.file;
        }
    };
    struct Cached {
        TextImage image;
        uint64_t lastUsed = 0;
    };
    TTF_Font* font(const std::string& file, int size, int style = 0);
    const std::string& fileFor(std::string_view name);
    float measure(std::string_view run, float size, std::string_view font);
    float lineHeightOf(float size, std::string_view font);

    SDL_Renderer* renderer_;
    std::filesystem::path contentDir_;
    std::filesystem::path defaultFile_;
    bool ready_ = false;
    bool ttfStarted_ = false;
    std::map<FontKey, TTF_Font*> fonts_;
    std::list<FontKey> fontOrder_; // least recently opened first
    std::unordered_map<std::string, std::string> files_;
    std::unordered_map<std::string, float> widths_;
    std::unordered_map<std::string, Cached> runs_;
    uint64_t frame_ = 0;
};

} // namespace app
