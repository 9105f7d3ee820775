/*
 * Loads pictures from a directory by resource path and finds the loading service through the
 * world. A request goes from resourcePicture to the service's load function, which answers from
 * its cache or checks the path, then reads and decodes the file. Each failure along the way ends
 * in null.
 */
#include "framework/games/ResourcePictures.h"

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Image.h"
#include "engine/render/Sprite.h"

namespace kibo {
namespace {
SpritePtr readPicture(const std::filesystem::path& file, const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto decoded = engine::decodeImage(bytes);
    if (!decoded) return nullptr;
    auto image = std::make_shared<const engine::Image>(std::move(*decoded));
    engine::SpriteOptions options;
    options.texturePath = file.string();
    // The sprite options carry the decoded pixels along with the file path.
    options.image = image;
    return engine::makeSprite(name, image->width, image->height, options);
}

// Whether a resource path stays below its directory (no root, no "..").
bool staysInside(const std::filesystem::path& path) {
    // Joining a directory with an absolute path discards the directory, so rooted paths are
    // refused.
    if (path.empty() || path.has_root_path()) return false;
    // Compared part by part, so a name such as "a..b" is still accepted.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}
} // namespace

ResourcePictures ResourcePictures::fromDirectory(std::filesystem::path dir) {
    // Held by shared pointer so that copies of the load function use one cache.
    auto cache = std::make_shared<std::map<std::string, SpritePtr>>();
    return {[dir = std::move(dir), cache](const std::string& path) -> SpritePtr {
        // A stored null is a hit too: a path that failed once stays null, even if its file appears
        // later.
        if (auto it = cache->find(path); it != cache->end()) return it->second;
        // The last part becomes the sprite's name: "Games/B46/B46/Bong/red" gives "red".
        const std::filesystem::path relative(path);
        SpritePtr sprite = staysInside(relative)
                               ? readPicture(dir / (path + ".png"), relative.filename().string())
                               : nullptr;
        (*cache)[path] = sprite;
        return sprite;
    }};
}

SpritePtr resourcePicture(const engine::World* world, const std::string& path) {
    ResourcePictures* pictures = world ? world->service<ResourcePictures>() : nullptr;
    // An unset load is checked because calling an empty std::function throws.
    return pictures && pictures->load ? pictures->load(path) : nullptr;
}

} // namespace kibo
