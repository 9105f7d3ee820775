/*
 * Fetches an image over HTTP and turns its bytes into a sprite, handing the caller a result
 * pointer and a signal that completes once the sprite is stored or the attempt has failed.
 */
#include "shell/rewards/PictureDownload.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Image.h"
#include "engine/net/Http.h"

namespace kibo {

engine::SpriteRef spriteFromBytes(std::string name, std::span<const uint8_t> bytes) {
    auto decoded = engine::decodeImage(bytes);
    // A picture that decodes to zero width or height counts as a failure, just like bytes that do
    // not decode.
    if (!decoded || decoded->width <= 0 || decoded->height <= 0) return nullptr;
    auto image = std::make_shared<const engine::Image>(std::move(*decoded));
    engine::SpriteOptions options;
    options.image = image;
    return engine::makeSprite(std::move(name), image->width, image->height, options);
}

PictureDownload downloadPicture(const std::string& url) {
    PictureDownload download;
    engine::World* world = engine::World::current();
    engine::HttpClient* http = world ? world->service<engine::HttpClient>() : nullptr;
    if (url.empty() || !http) {
        engine::Log::warning(url.empty() ? "picture download: no address"
                                         : "picture download: no HTTP client");
        download.done.complete(false);
        return download;
    }
    engine::downloadBytes(*http, url, [download, url](std::optional<std::vector<uint8_t>> bytes) {
        // The result is written before done completes, so a waiter that wakes up already finds the
        // picture. The URL also becomes the sprite's name.
        if (bytes) *download.result = spriteFromBytes(url, *bytes);
        if (!*download.result) engine::Log::warning("picture download failed: " + url);
        download.done.complete(static_cast<bool>(*download.result));
    });
    return download;
}

} // namespace kibo
