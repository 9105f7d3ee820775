#include "app/Scenes.h"

#include "app/DemoScene.h"
#include "engine/core/World.h"

namespace app {

namespace {

// One startable scene.
struct SceneEntry {
    const char* name;
    void (*build)(AppContext&);
};

// Every scene the program can start in. Add the game scene and the splash here as they are built.
constexpr SceneEntry kScenes[] = {
    {"AppDemo", buildDemoScene},
};

} // namespace

void registerScenes(AppContext& context) {
    for (const SceneEntry& entry : kScenes) {
        auto build = entry.build;
        context.world.registerScene(entry.name, [&context, build](engine::World&) {
            context.onBackKey = {};
            build(context);
        });
    }
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const SceneEntry& entry : kScenes)
        names.emplace_back(entry.name);
    return names;
}

} // namespace app
