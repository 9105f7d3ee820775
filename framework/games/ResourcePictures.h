// Pictures shipped with the app itself, found by resource path ("Games/B46/B46/Bong/red").
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "framework/core/KiboLibraryItem.h"

namespace engine {
class World;
}

namespace kibo {

// The world's service that loads a built-in picture by path (the desktop program reads a directory of the
// app's content; tests serve generated pictures).
struct ResourcePictures {
    std::function<SpritePtr(const std::string& path)> load;

    // Pictures read from "<dir>/<path>.png", each decoded once; null for a path that leaves `dir` or names
    // no readable picture.
    static ResourcePictures fromDirectory(std::filesystem::path dir);
};

// The built-in picture at `path` served in `world`, or null when there is none or no service.
SpritePtr resourcePicture(const engine::World* world, const std::string& path);

} // namespace kibo
