/*
 * Turns decoded pictures and picture files into SDL textures and hands out a bare pointer with its
 * pixel size, while the cache keeps ownership. A sprite goes by its decoded picture's address or
 * else by its path string, and either route stores an entry on first use, even when loading
 * failed, then stamps it with the frame counter. Ending a frame advances that counter and destroys
 * textures that are no longer wanted. Callers should therefore ask again in each frame instead of
 * keeping the pointer.
 */
#include "app/Textures.h"

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace app {

namespace {

// File textures unused for this many frames are released (they load again when next needed).
constexpr uint64_t kFileIdleFrames = 600;

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path contentDir)
    : renderer_(renderer), contentDir_(std::move(contentDir)) {}

// The renderer is borrowed and must outlive the cache, because destroying an SDL renderer frees
// its textures as well.
TextureCache::~TextureCache() {
    for (auto& [key, e] : images_)
        if (e.info.texture) SDL_DestroyTexture(e.info.texture);
    for (auto& [key, e] : files_)
        if (e.info.texture) SDL_DestroyTexture(e.info.texture);
}

TextureInfo TextureCache::upload(const engine::Image& image) {
    // The upload reads height rows of width * 4 bytes, so a 2 x 3 picture must hold exactly 24.
    // Widening before the multiplication keeps large sizes from overflowing int.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
        return {};
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    if (!t) {
        engine::Log::warning(std::string("textures: cannot make a texture: ") + SDL_GetError());
        return {};
    }
    SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return {t, image.width, image.height};
}

TextureInfo TextureCache::image(const std::shared_ptr<const engine::Image>& image) {
    if (!image) return {};
    auto it = images_.find(image.get());
    // The address may have been reused by a new picture after the old one went.
    if (it != images_.end() && it->second.image.expired()) {
        if (it->second.info.texture) SDL_DestroyTexture(it->second.info.texture);
        images_.erase(it);
        it = images_.end();
    }
    if (it == images_.end()) {
        Entry e;
        // A failed upload is stored too, with a null texture, and is not tried again while this
        // picture lives.
        e.info = upload(*image);
        e.image = image;
        it = images_.emplace(image.get(), e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.info;
}

std::filesystem::path TextureCache::resolve(const std::string& path) const {
    std::error_code ec;
    std::filesystem::path p(path);
    // A relative path that exists from the working directory wins over the content directory. The
    // error code keeps a failing lookup from throwing.
    if (p.is_absolute() || std::filesystem::exists(p, ec) || contentDir_.empty()) return p;
    return contentDir_ / p;
}

TextureInfo TextureCache::file(const std::string& path) {
    if (path.empty()) return {};
    // The key is the path as given, not the resolved one, so two spellings of one file make two
    // textures.
    auto it = files_.find(path);
    if (it == files_.end()) {
        Entry e;
        const std::string resolved = resolve(path).string();
        if (SDL_Surface* s = IMG_Load(resolved.c_str())) {
            if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)) {
                if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, rgba)) {
                    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
                    e.info = {t, rgba->w, rgba->h};
                }
                SDL_FreeSurface(rgba);
            }
            SDL_FreeSurface(s);
        }
        if (!e.info.texture) engine::Log::warning("textures: cannot read picture " + resolved);
        it = files_.emplace(path, e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.info;
}

TextureInfo TextureCache::sprite(const engine::Sprite& sprite) {
    if (sprite.image) return image(sprite.image);
    return file(sprite.texturePath);
}

void TextureCache::endFrame() {
    // Counting comes first, so a file used in the frame just ended has age 1 and is released at
    // age 601, after 600 frames without use.
    ++frame_;
    for (auto it = images_.begin(); it != images_.end();) {
        if (it->second.image.expired()) {
            if (it->second.info.texture) SDL_DestroyTexture(it->second.info.texture);
            it = images_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = files_.begin(); it != files_.end();) {
        // Failed loads stay remembered, so a missing file is reported once.
        if (it->second.info.texture && frame_ - it->second.lastUsed > kFileIdleFrames) {
            SDL_DestroyTexture(it->second.info.texture);
            it = files_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace app
