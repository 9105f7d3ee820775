// The scenes the desktop program can start in, and what their builders get from it.
//
// Every scene is listed in Scenes.cpp (one table); kStartScene is the one started when the command line
// names none. The back key: the engine has no back-key hook yet, so the program calls AppContext::onBackKey
// on Escape; each scene builder sets it (it is cleared before every build, so a handler never outlives its
// scene's builder call).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/lesson/GameScene.h"
#include "shell/menu/ShellScenes.h"

namespace engine {
class World;
}

namespace app {

// The scene started when the command line names none: the splash, as the app starts on a device.
inline constexpr const char* kStartScene = kibo::kSplashScene;

// What the program hands to scene builders.
struct AppContext {
    engine::World& world;
    // The local content directory (empty when there is none).
    std::filesystem::path contentDir = {};
    // Run on the platform back key (Escape); empty: the key does nothing.
    std::function<void()> onBackKey = {};
    // Ask the program to end after this frame.
    std::function<void()> quit = {};
    // Finds a named picture (skeleton frame pictures); empty, or a null answer: a picture file of that name
    // under the content directory, else the labelled placeholder.
    std::function<engine::SpriteRef(const std::string& name)> pictures = {};
    // What the splash and the menu scene are made with, and the game scene (filled by registerScenes).
    kibo::ShellConfig shell = {};
    kibo::GameSceneContent game = {};
    // A lesson handed to the lesson runner when the game scene is next built (--lesson); then cleared.
    std::optional<kibo::KiboLessonInfo::Lesson> lesson = {};
};

// Read the scenes' content from the context's content directory and register every scene's builder with
// the context's world.
void registerScenes(AppContext& context);
// The scene names, in table order.
std::vector<std::string> sceneNames();

} // namespace app
