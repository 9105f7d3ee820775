// The curriculum list of the game library: the lessons of one lesson set, each played as a whole.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/KiboGameData.h"
#include "shell/menu/View.h"

namespace kibo {

class SubLibraryScript : public engine::Cloneable<SubLibraryScript, View> {
public:
    // Item template (carrying a SubLibraryItemScript).
    std::shared_ptr<engine::GameObject> subLibItem;
    // The list's container (a scroll view's content with a horizontal layout) and its scroll view.
    engine::Ref<engine::GameObject> subLibItemContainer;
    engine::Ref<engine::ui::ScrollRect> subLibScroll;
    // The title.
    engine::Ref<engine::ui::Text> textLabel;
    // The back button.
    engine::Ref<engine::ui::Button> btnBack;

    // The items (and title) of the saved lesson set, when one is saved.
    void Initialize() override;
    // The list of `lesson`'s lessons, remembered as the open set; shown over the library.
    void OpenSubLibrary(std::shared_ptr<KiboLessonInfo> lesson);
    // Back to the library in its saved state.
    void OnBtnBackClick();
    // The list's position, saved and restored.
    void SaveState();
    void LoadState() override;

    // Connects the back button.
    void awake() override;
    void remapReferences(const engine::Remap& r) override;

private:
    void fill(const KiboLessonInfo& set);
};

} // namespace kibo
