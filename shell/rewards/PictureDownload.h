// Pictures fetched by URL with a plain request (none of the account server's headers): stickers and album
// cells.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace kibo {

// One picture download; copies share the outcome.
struct PictureDownload {
    // Completes once: true with a picture, false when the download or the decoding failed.
    engine::Signal done = engine::Signal::make();
    // The picture once done; null on failure.
    std::shared_ptr<engine::SpriteRef> result = std::make_shared<engine::SpriteRef>();

    // The downloaded picture, or null.
    engine::SpriteRef picture() const { return *result; }
};

// Start downloading the picture at `url` through the current world's HTTP client. An empty URL, or a world
// without a client, fails in the same frame (logged).
PictureDownload downloadPicture(const std::string& url);
// A sprite of the whole image in `bytes`, named `name`; null when the bytes are no picture.
engine::SpriteRef spriteFromBytes(std::string name, std::span<const uint8_t> bytes);

} // namespace kibo
