#include "app/Scenes.h"

#include "app/AppContent.h"
#include "app/DemoScene.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "framework/lesson/GamesController.h"
#include "framework/lesson/KiboGameManager.h"
#include "framework/lesson/SceneInstance.h"
#include "framework/video/CongratScript.h"
#include "shell/menu/MenuBuild.h"

namespace app {

namespace {

// One startable scene.
struct SceneEntry {
    const char* name;
    void (*build)(AppContext&);
};

// The game scene's back button, and the shipped picture it shows.
constexpr const char* kBackButton = "GameControls/BtnBack";
constexpr const char* kBackPicture = "btn-back";

void buildSplash(AppContext& c) {
    kibo::buildSplashScene(c.world, c.shell);
}

void buildMenu(AppContext& c) {
    kibo::buildMenuScene(c.world, c.shell);
    c.onBackKey = [&c] { kibo::handleMenuBackKey(c.world); };
}

void buildGame(AppContext& c) {
    // Those the splash has made, unless the program started here; then maybe a lesson in place of the
    // map's hand-over.
    kibo::ensurePersistentObjects(c.world, c.shell);
    if (c.lesson) {
        kibo::KiboGameManager::Instance()->SetLesson(*c.lesson);
        c.lesson.reset();
    }
    // Made before the scene so it carries the shipped cheering voices; it is kept across scenes.
    if (!kibo::sceneInstance<kibo::CongratScript>())
        kibo::CongratScript::create(c.world, congratContentFor(c.contentDir));
    kibo::buildGameScene(c.world, c.game);
    if (engine::GameObject* back = c.world.find(kBackButton))
        if (auto* image = back->getComponent<engine::ui::Image>(); image && !image->sprite())
            image->setSprite(kibo::menubuild::picture(c.shell.contentDir / "menu", kBackPicture));
    // As the scene's back button: back to the menu, which routes by the lesson's origin.
    c.onBackKey = [&c] {
        if (auto* games = c.world.findObjectOfType<kibo::GamesController>()) games->Back();
    };
}

// Every scene the program can start in.
constexpr SceneEntry kScenes[] = {
    {kibo::kSplashScene, buildSplash},
    {kibo::kMenuScene, buildMenu},
    {kibo::kGameScene, buildGame},
    {"AppDemo", buildDemoScene},
};

} // namespace

void registerScenes(AppContext& context) {
    context.shell = shellConfigFor(context.contentDir);
    context.game = gameSceneContentFor(context.contentDir);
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
