/*
 * Shows one lesson as a button and, when pressed, hands that lesson to the game manager, marks the
 * way back and loads the game scene.
 */
#include "shell/menu/SubLibraryItemScript.h"

#include "engine/core/World.h"
#include "framework/core/Services.h"
#include "framework/lesson/KiboGameManager.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/LibraryGameItem.h"
#include "shell/menu/SubLibraryScript.h"
#include "shell/menu/ViewManager.h"

namespace kibo {

void SubLibraryItemScript::awake() {
    connectClick(engine::Ref<engine::ui::Button>(gameObject()->getComponent<engine::ui::Button>()), this,
                 &SubLibraryItemScript::OnThisItemClick);
}

void SubLibraryItemScript::Setup(const KiboLessonInfo::Lesson& inputLesson) {
    // A lesson without a banner keeps the picture the item already has.
    if (engine::ui::Image* picture = img.get(); picture && inputLesson.banner)
        picture->setSprite(inputLesson.banner);
    if (engine::ui::Text* label = text.get()) label->setText(translate(inputLesson.name));
    lesson = inputLesson;
}

void SubLibraryItemScript::OnThisItemClick() {
    KiboGameManager* gm = KiboGameManager::Instance();
    if (!gm) return;
    // All four flags are written together. ViewManager::route() tests the two isBackTo flags
    // before isCallFromSubLibraryView, so one left on from an earlier visit would lead back to the
    // wrong screen.
    gm->isCallFromLibraryView = false;
    gm->isBackToLibrary = false;
    gm->isBackToLevelSelection = false;
    gm->isCallFromSubLibraryView = true;
    gm->SetLesson(lesson);
    ViewManager* vm = ViewManager::Find();
    // Saved while the list still exists; SubLibraryScript::LoadState() restores it on return.
    if (SubLibraryScript* list = vm ? vm->GetView<SubLibraryScript>() : nullptr) list->SaveState();
    world()->loadScene(LibraryGameItem::kGameSceneName);
}

void SubLibraryItemScript::remapReferences(const engine::Remap& r) {
    r(img);
    r(text);
}

} // namespace kibo
