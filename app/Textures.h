// SDL textures of the scene's pictures: made once per decoded image or file and dropped when unused.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/data/Image.h"
#include "engine/render/Sprite.h"

namespace app {

// A texture with its pixel size.
struct TextureInfo {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Owns the textures of sprites (by their decoded image, else their texture path) and named pictures.
class TextureCache {
public:
    // `contentDir` resolves relative texture paths; it may be empty.
    TextureCache(SDL_Renderer* renderer, std::filesystem::path contentDir);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a sprite, or none when it has no picture that can be read.
    TextureInfo sprite(const engine::Sprite& sprite);
    // The texture of a decoded picture.
    TextureInfo image(const std::shared_ptr<const engine::Image>& image);
    // The texture of a picture file (absolute, relative to the working directory or to the content).
    TextureInfo file(const std::string& path);
    // Release textures of pictures that no longer exist or were not used for a while (call once a frame).
    void endFrame();

private:
    struct Entry {
        TextureInfo info;
        std::weak_ptr<const engine::Image> image; // for picture textures: gone when the picture is
        uint64_t lastUsed = 0;
    };
    TextureInfo upload(const engine::Image& image);
    std::filesystem::path resolve(const std::string& path) const;

    SDL_Renderer* renderer_;
    std::filesystem::path contentDir_;
    std::unordered_map<const engine::Image*, Entry> images_;
    std::unordered_map<std::string, Entry> files_; // a failed load keeps an empty entry, so it is tried once
    uint64_t frame_ = 0;
};

} // namespace app
