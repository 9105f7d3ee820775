// The scenes the desktop program can start in, and what their builders get from it.
//
// Every scene is listed in Scenes.cpp (one table); kStartScene is the one started when the command line
// names none. The back key: the engine has no back-key hook yet, so the program calls AppContext::onBackKey
// on Escape; each scene builder sets it (it is cleared before every build, so a handler never outlives its
// scene's builder call).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class World;
}

namespace app {

// The scene started when the command line names none.
inline constexpr const char* kStartScene = "AppDemo";

// What the program hands to scene builders.
struct AppContext {
    engine::World& world;
    // The shipped content directory (empty when there is none) and the content base URL.
    std::filesystem::path contentDir;
    std::string contentUrl;
    // Run on the platform back key (Escape); empty: the key does nothing.
    std::function<void()> onBackKey;
    // Ask the program to end after this frame.
    std::function<void()> quit;
    // Finds a named picture (skeleton frame pictures); empty, or a null answer: a picture file of that name
    // under the content directory, else the labelled placeholder.
    std::function<engine::SpriteRef(const std::string& name)> pictures;
};

// Register every scene's builder with the context's world.
void registerScenes(AppContext& context);
// The scene names, in table order.
std::vector<std::string> sceneNames();

} // namespace app
