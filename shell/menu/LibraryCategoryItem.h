// A category tile of the game library.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/core/KiboGameData.h"
#include "shell/menu/LibraryScript.h"

namespace kibo {

// A category tile.
class LibraryCategoryItem : public engine::Cloneable<LibraryCategoryItem> {
public:
    std::shared_ptr<KiboGameCategory> category;
    engine::Ref<LibraryScript> libScript;

    // Select this category, highlight the tile and remember the category.
    void OnSelectThisCategory();
    // Connects the tile's button.
    void awake() override;
    void remapReferences(const engine::Remap& r) override;
};

} // namespace kibo
