/*
 * Builds the splash scene in code: the persistent objects, a camera, and one root that holds the
 * figure, a canvas with the forced-update panel, and the component that drives them. The root
 * stays inactive while its parts are made and linked and is activated as the last step.
 */
#include "engine/anim/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Services.h"
#include "shell/menu/MenuBuild.h"
#include "shell/menu/MenuTerms.h"
#include "shell/menu/ShellScenes.h"
#include "shell/menu/SplashScene.h"

namespace kibo {
namespace {

using engine::Color;
namespace mb = menubuild;

constexpr engine::Vec3 kCameraPosition{0, 0, -10};
constexpr engine::Vec2 kFigureSize{6, 6};
constexpr engine::Vec2 kPanelSize{760, 320};
constexpr Color kPanelColor = Color::rgba8(255, 250, 235);
constexpr Color kPanelTextColor = Color::rgba8(60, 40, 90);
constexpr int kSplashCanvasOrder = 100;

// The figure's animations; the splash plays number 5 once, so its length is the splash's.
std::vector<engine::SkeletonClip> figureClips(float splashSeconds) {
    // SplashScene picks a clip by its index from 0, so its number 5 is the sixth entry, intro. A
    // clip added before it would shift that index and change how long the splash lasts.
    return {{"idle", 1.0f}, {"blink", 0.5f}, {"wave", 1.2f},
            {"jump", 0.8f}, {"cheer", 1.5f}, {"intro", splashSeconds}};
}

} // namespace

void buildSplashScene(engine::World& world, const ShellConfig& config) {
    ensurePersistentObjects(world, config);
    // The terms go in before translate() looks up kForceUpdate for the panel's text below.
    addMenuTerms(localization());
    const std::filesystem::path pictures = config.contentDir / "menu";

    engine::GameObject* camera = world.createObject("Main Camera");
    camera->transform().setPosition(kCameraPosition);
    camera->addComponent<engine::Camera>();

    engine::GameObject* root = world.createObject("Splash");
    root->setActive(false); // the splash starts once its references are set

    engine::GameObject* figureObj = root->createChild("SplashFigure");
    auto* figure = figureObj->addComponent<engine::SkeletonAnimation>();
    figure->setAnimations(figureClips(config.splashSeconds));
    figure->setPlaceholderSize(kFigureSize);

    engine::GameObject* canvas = engine::ui::createCanvas(world, "SplashCanvas", kSplashCanvasOrder);
    // Under the root, the canvas is switched off and on together with it.
    canvas->setParent(root, false);
    engine::GameObject* panel = mb::node(*canvas, "ForceUpdate", {0, 0}, kPanelSize);
    mb::image(*panel, mb::picture(pictures, "panel"), kPanelColor);
    mb::text(*mb::fill(*panel, "Text"), translate(MenuTerms::kForceUpdate), 34, kPanelTextColor)
        ->setWordWrap(true);
    // Hidden on its own, so activating the root does not show it; SplashScene::decide() switches
    // it on.
    panel->setActive(false);

    auto* splash = root->addComponent<SplashScene>();
    splash->splashFigure = figure;
    splash->goForceUpdate = panel;
    splash->SplashAudio = mb::clip(config.contentDir / "sounds", "splash");
    root->setActive(true);
}

} // namespace kibo
