/*
 * Compares the world with what was last seen and writes a line through out_ for a changed scene,
 * view or game, in that order.
 */
#include "app/SceneReport.h"

#include "engine/core/World.h"
#include "framework/core/GameType.h"
#include "framework/lesson/KiboGameManager.h"
#include "framework/lesson/SceneInstance.h"
#include "shell/menu/ViewManager.h"

namespace app {

void SceneReport::observe(engine::World& world) {
    engine::Scene* active = world.activeScene();
    const std::string scene = active ? active->name() : std::string();
    if (scene != scene_) {
        scene_ = scene;
        view_.clear();
        out_("scene: " + scene);
    }

    // Without a manager or current view the name is empty: no line is written, but view_ is
    // emptied too, so the same view is told again when it returns.
    const kibo::ViewManager* views = kibo::ViewManager::Find();
    const kibo::View* current = views ? views->currView.get() : nullptr;
    const std::string view = current ? current->gameObject()->name() : std::string();
    if (!view.empty() && view != view_) out_("view: " + view);
    view_ = view;

    // The serial is compared, not the type, so two games of one type in a row still give two lines
    // if their serials differ.
    const kibo::KiboGameManager* runner = kibo::sceneInstance<kibo::KiboGameManager>();
    if (runner && runner->currentKiboGame() && runner->gameSerial() != gameSerial_) {
        gameSerial_ = runner->gameSerial();
        std::string line = "game: " + std::string(kibo::gameTypeName(runner->gameType));
        if (!runner->currentLessonName.empty()) line += " (lesson " + runner->currentLessonName + ")";
        out_(line);
    }
}

} // namespace app
