/*
 * Fills a scrolling list with one item per lesson of a set. The open set and the scroll position
 * are kept in LibraryViewStateManager, so Initialize() and then LoadState() can bring the same
 * list back when the menu is built again after a game.
 */
#include "shell/menu/SubLibraryScript.h"

#include "engine/core/World.h"
#include "framework/core/Services.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/LibraryScript.h"
#include "shell/menu/LibraryViewStateManager.h"
#include "shell/menu/SubLibraryItemScript.h"
#include "shell/menu/ViewManager.h"
#include "shell/menu/menuBarScript.h"

namespace kibo {

void SubLibraryScript::awake() {
    connectClick(btnBack, this, &SubLibraryScript::OnBtnBackClick);
}

void SubLibraryScript::Initialize() {
    // The return route rebuilds the saved list, title included.
    if (std::shared_ptr<KiboLessonInfo> set = LibraryViewStateManager::Instance()->lesson) {
        if (engine::ui::Text* title = textLabel.get()) title->setText(translate(set->label));
        fill(*set);
    }
}

void SubLibraryScript::OpenSubLibrary(std::shared_ptr<KiboLessonInfo> lesson) {
    if (!lesson) return;
    if (engine::ui::Text* title = textLabel.get()) title->setText(translate(lesson->label));
    // A newly opened set begins at its start; only the return from a game restores a saved
    // position.
    if (engine::ui::ScrollRect* scroll = subLibScroll.get()) scroll->scrollToStart();
    LibraryViewStateManager::Instance()->lesson = lesson;
    fill(*lesson);
    // With true, the screen being left goes into the history, so ShowLastView() can return to it.
    if (ViewManager* vm = ViewManager::Find()) vm->Show<SubLibraryScript>(true);
}

void SubLibraryScript::fill(const KiboLessonInfo& set) {
    engine::GameObject* container = subLibItemContainer.get();
    // Tested before anything is destroyed, so a screen without a container or template is left as
    // it is.
    if (!container || !subLibItem) return;
    // Without this, a second set's items would be added after the first one's.
    world()->destroyChildren(container);
    int count = 0;
    for (const auto& lesson : set.lessonList) {
        engine::GameObject* obj = world()->instantiate(*subLibItem, container);
        // The count is raised before use, so the names run from LibLesson1.
        obj->setName("LibLesson" + std::to_string(++count));
        obj->setActive(true);
        if (auto* item = obj->getComponent<SubLibraryItemScript>()) item->Setup(lesson);
    }
}

void SubLibraryScript::OnBtnBackClick() {
    if (menuBarScript* bar = menuBarScript::Find()) bar->OnLibraryButtonClick();
    ViewManager* vm = ViewManager::Find();
    // LoadState comes last, as in ViewManager::route(), so the saved state is applied over
    // whatever the bar's handler has set.
    if (LibraryScript* lib = vm ? vm->GetView<LibraryScript>() : nullptr) lib->LoadState();
}

void SubLibraryScript::SaveState() {
    if (const engine::ui::ScrollRect* scroll = subLibScroll.get())
        LibraryViewStateManager::Instance()->subScrollGamePos = scroll->contentPosition();
}

void SubLibraryScript::LoadState() {
    restoreScrollPosition(subLibScroll.get(), LibraryViewStateManager::Instance()->subScrollGamePos);
}

void SubLibraryScript::remapReferences(const engine::Remap& r) {
    r(subLibItemContainer);
    r(subLibScroll);
    r(textLabel);
    r(btnBack);
}

} // namespace kibo
