/*
 * Passes a tap on a category tile to its library and stores the category in the shared view state.
 */
#include "shell/menu/LibraryCategoryItem.h"

#include "shell/menu/ConnectClick.h"
#include "shell/menu/LibraryViewStateManager.h"

namespace kibo {

void LibraryCategoryItem::awake() {
    connectClick(engine::Ref<engine::ui::Button>(gameObject()->getComponent<engine::ui::Button>()), this,
                 &LibraryCategoryItem::OnSelectThisCategory);
}

void LibraryCategoryItem::OnSelectThisCategory() {
    LibraryScript* lib = libScript.get();
    // Without its library the tile does nothing, and the remembered category stays as it was.
    if (!lib) return;
    lib->SelectACategory(category);
    lib->OnSelectCategory(gameObject());
    LibraryViewStateManager::Instance()->selectedCategory = category;
}

void LibraryCategoryItem::remapReferences(const engine::Remap& r) {
    // The category is shared data rather than a scene object, so it needs no remapping.
    r(libScript);
}

} // namespace kibo
