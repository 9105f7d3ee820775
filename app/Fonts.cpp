/*
 * Finds a usable TrueType font, measures text with it for the engine and keeps white textures of
 * rendered runs. Measurements come from plain faces opened at kReferenceSize and are scaled to the
 * asked size, while drawing opens a face at the pixel size it needs. A font name is first resolved
 * to a file, and that file is part of the keys of the font, width and run caches. The renderer
 * must outlive the object, because the cached textures belong to it.
 */
#include "app/Fonts.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/TextMetrics.h"

namespace app {

namespace {

// Size the metrics are measured at; other sizes scale linearly from it.
constexpr int kReferenceSize = 64;
// Rendered runs stay within these pixel sizes (larger texts are scaled up from the largest).
constexpr int kMinPixelSize = 2;
constexpr int kMaxPixelSize = 256;
// Pixel sizes up to this are rendered exactly; larger ones in steps of kPixelStep.
constexpr int kExactPixelSizes = 32;
// Half a step is added before the division, so sizes go to the nearest multiple: 45 becomes 44 and
// 46 becomes 48. The largest size, 256, is itself a multiple, so rounding stays in range.
constexpr int kPixelStep = 4;
// Open fonts kept (one per file and pixel size).
constexpr size_t kMaxOpenFonts = 24;
// Run textures unused for this many frames are released.
constexpr uint64_t kRunIdleFrames = 120;
// Measured widths remembered before the memo starts afresh.
constexpr size_t kMaxMemoWidths = 20000;

constexpr const char* kDebianFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A DejaVuSans.ttf ends the walk at once; otherwise the first .ttf met is the fallback, unless
// dejavuOnly rules it out. File system errors land in ec and end the walk with what was found so
// far.
std::filesystem::path searchFonts(const std::filesystem::path& root, bool dejavuOnly) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return {};
    std::filesystem::path any;
    for (auto it = std::filesystem::recursive_directory_iterator(
             root, std::filesystem::directory_options::skip_permission_denied, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const auto& p = it->path();
        if (p.filename() == "DejaVuSans.ttf") return p;
        if (!dejavuOnly && any.empty() && (p.extension() == ".ttf" || p.extension() == ".TTF")) any = p;
    }
    return any;
}

} // namespace

std::filesystem::path findDefaultFont() {
    std::error_code ec;
    if (const char* env = std::getenv("KIBO_FONT"); env && *env && std::filesystem::is_regular_file(env, ec))
        return env;
    if (std::filesystem::is_regular_file(kDebianFont, ec)) return kDebianFont;
    std::vector<std::filesystem::path> roots = {"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME"); home && *home)
        roots.push_back(std::filesystem::path(home) / ".local/share/fonts");
    // All roots are walked for DejaVu Sans before a second pass accepts other fonts, so a DejaVu
    // in the last root beats another font in the first.
    for (bool dejavuOnly : {true, false})
        for (const auto& root : roots)
            if (auto found = searchFonts(root, dejavuOnly); !found.empty()) return found;
    return {};
}

Fonts::Fonts(SDL_Renderer* renderer, std::filesystem::path contentDir)
    : renderer_(renderer), contentDir_(std::move(contentDir)) {
    if (TTF_Init() != 0) {
        engine::Log::error(std::string("fonts: SDL_ttf does not start: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    defaultFile_ = findDefaultFont();
    // Opening the file proves that it is a font and not just an existing file, and leaves its
    // reference face in the cache.
    if (defaultFile_.empty() || !font(defaultFile_.string(), kReferenceSize)) {
        engine::Log::error("fonts: no TrueType font found (install fonts-dejavu-core or set KIBO_FONT); "
                           "texts are not drawn");
        return;
    }
    ready_ = true;
    engine::setTextMeasurer(
        [this](std::string_view run, float size, std::string_view font) { return measure(run, size, font); });
    engine::setLineHeightMeasurer(
        [this](float size, std::string_view font) { return lineHeightOf(size, font); });
}

// The engine's callbacks capture this object, so they are removed before the fonts they use are
// closed. Fonts must be closed before TTF_Quit.
Fonts::~Fonts() {
    if (ready_) {
        engine::setTextMeasurer({});
        engine::setLineHeightMeasurer({});
    }
    for (auto& [key, c] : runs_)
        if (c.image.texture) SDL_DestroyTexture(c.image.texture);
    for (auto& [key, f] : fonts_)
        TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

// The cache owns the returned font. A later call that opens another face may close it, unless it
// is a plain reference face, so callers use it at once. A failed open is not remembered and is
// tried again on the next call.
TTF_Font* Fonts::font(const std::string& file, int size, int style) {
    FontKey key{file, size, style};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), size);
    if (!f) {
        engine::Log::warning("fonts: cannot open " + file + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (style) TTF_SetFontStyle(f, style);
    // Room is made before the new face is entered, so it cannot be its own victim. If only
    // reference faces remain, the cache grows past its limit.
    while (fonts_.size() >= kMaxOpenFonts && !fontOrder_.empty()) {
        // Never close the reference fonts: every measurement uses them.
        auto victim = std::find_if(fontOrder_.begin(), fontOrder_.end(),
                                   [](const FontKey& k) { return k.size != kReferenceSize || k.style != 0; });
        if (victim == fontOrder_.end()) break;
        TTF_CloseFont(fonts_[*victim]);
        fonts_.erase(*victim);
        fontOrder_.erase(victim);
    }
    fonts_[key] = f;
    fontOrder_.push_back(key);
    return f;
}

// A candidate counts only if it opens as a font; otherwise the default file stands in. Either
// answer is remembered. The returned reference stays valid because entries are not erased and
// rehashing an unordered_map does not move them.
const std::string& Fonts::fileFor(std::string_view name) {
    auto it = files_.find(std::string(name));
    if (it != files_.end()) return it->second;
    std::string file = defaultFile_.string();
    std::error_code ec;
    if (!name.empty()) {
        std::filesystem::path p(name);
        std::vector<std::filesystem::path> candidates = {p};
        if (!contentDir_.empty()) {
            candidates.push_back(contentDir_ / "fonts" / p);
            candidates.push_back(contentDir_ / "fonts" / (std::string(name) + ".ttf"));
        }
        for (const auto& c : candidates)
            if (std::filesystem::is_regular_file(c, ec) && font(c.string(), kReferenceSize)) {
                file = c.string();
                break;
            }
    }
    return files_.emplace(std::string(name), file).first->second;
}

float Fonts::measure(std::string_view run, float size, std::string_view fontName) {
    if (run.empty() || size <= 0) return 0;
    const std::string& file = fileFor(fontName);
    // The zero byte separates file and run, so different pairs cannot join into the same key.
    std::string key = file;
    key += '\0';
    key += run;
    auto it = widths_.find(key);
    if (it == widths_.end()) {
        if (widths_.size() >= kMaxMemoWidths) widths_.clear();
        int w = 0, h = 0;
        TTF_Font* f = font(file, kReferenceSize);
        const std::string text(run);
        if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return engine::headlessRunWidth(run, size);
        it = widths_.emplace(std::move(key), static_cast<float>(w)).first;
    }
    // A run 320 wide at the reference size 64 is 80 wide at size 16.
    return it->second * size / kReferenceSize;
}

float Fonts::lineHeightOf(float size, std::string_view fontName) {
    TTF_Font* f = font(fileFor(fontName), kReferenceSize);
    if (!f) return engine::kHeadlessLineHeight * size;
    return static_cast<float>(TTF_FontLineSkip(f)) * size / kReferenceSize;
}

FontMetrics Fonts::metrics(std::string_view fontName) {
    if (!ready_) return engineMetrics(std::string(fontName));
    const std::string name(fontName);
    FontMetrics m;
    // The name is copied into the callbacks because the caller's view may end sooner. They also
    // hold this object, so the metrics must not outlive it.
    m.width = [this, name](std::string_view run, float size) { return measure(run, size, name); };
    m.lineHeight = [this, name](float size) { return lineHeightOf(size, name); };
    m.ascent = [this, name](float size) {
        TTF_Font* f = font(fileFor(name), kReferenceSize);
        if (!f) return size * 0.8f;
        // The baseline sits half the leading plus the ascent below the line's top.
        const float leading = static_cast<float>(TTF_FontLineSkip(f) - TTF_FontHeight(f));
        return (leading / 2 + static_cast<float>(TTF_FontAscent(f))) * size / kReferenceSize;
    };
    return m;
}

TextImage Fonts::render(std::string_view fontName, std::string_view run, int pixelSize, int style) {
    if (!ready_ || run.empty()) return {};
    // Sizes above the exact range come in steps, so a text that grows and shrinks reuses its renders.
    int px = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    if (px > kExactPixelSizes) px = (px + kPixelStep / 2) / kPixelStep * kPixelStep;
    const std::string& file = fileFor(fontName);
    // Whatever changes the pixels is in the key: file, stepped size, style and text.
    std::string key = file;
    key += '\0';
    key += std::to_string(px);
    key += '\0';
    key += std::to_string(style);
    key += '\0';
    key += run;
    auto it = runs_.find(key);
    if (it == runs_.end()) {
        Cached c;
        c.image.pixelSize = px;
        if (TTF_Font* f = font(file, px, style)) {
            const std::string text(run);
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                c.image.texture = SDL_CreateTextureFromSurface(renderer_, s);
                c.image.width = s->w;
                c.image.height = s->h;
                if (c.image.texture) {
                    SDL_SetTextureBlendMode(c.image.texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(c.image.texture, SDL_ScaleModeLinear);
                }
                SDL_FreeSurface(s);
            }
        }
        // A failed render is stored too, with a null texture, so it is not attempted again every
        // frame.
        it = runs_.emplace(std::move(key), c).first;
    }
    it->second.lastUsed = frame_;
    return it->second.image;
}

void Fonts::endFrame() {
    ++frame_;
    for (auto it = runs_.begin(); it != runs_.end();) {
        // A run last used at frame 10 is kept through frame 130 and released at 131. Copies of its
        // TextImage must not be drawn after that.
        if (frame_ - it->second.lastUsed > kRunIdleFrames) {
            if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace app
