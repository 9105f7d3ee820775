// The game library: a row of category tiles and, for the selected category, a row of single-game tiles or
// of lesson-set tiles.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/KiboGameData.h"
#include "shell/menu/View.h"

namespace kibo {

class LibraryScript : public engine::Cloneable<LibraryScript, View>, public AccountFollower {
public:
    // The tablet layout: both tile scales, the rows' spacing and the game row's inner margins.
    static constexpr float kTabletTileScale = 1.3f;
    static constexpr float kTabletCategorySpacing = 70;
    static constexpr float kTabletGameSpacing = 180;
    static constexpr float kTabletGamePadding = 120;
    // The phone layout's tile scales (the rows keep the scene's settings).
    static constexpr float kPhoneGameScale = 0.9f;
    static constexpr float kPhoneCategoryScale = 1;
    // The selected category tile's picture scale, and the others'.
    static constexpr float kSelectedScale = 1.15f;
    static constexpr float kUnselectedScale = 0.9f;

    // Every library category, in display order, and the ones shown.
    std::vector<std::shared_ptr<KiboGameCategory>> categoryListBase;
    std::vector<std::shared_ptr<KiboGameCategory>> categoryList;
    // The two rows (each a scroll view's content with a horizontal layout), and the game row's scroll view.
    engine::Ref<engine::GameObject> categoryContainer, gameContainer;
    engine::Ref<engine::ui::ScrollRect> gameScroll;
    // Tile templates: a category tile (child 0 a picture, child 1 a text, a LibraryCategoryItem) and a game
    // or lesson-set tile (a LibraryGameItem).
    std::shared_ptr<engine::GameObject> goCategory, goGame;
    // The category tiles, in category order.
    std::vector<engine::Ref<engine::GameObject>> categoryGoList;
    // The category whose tiles are shown.
    std::shared_ptr<KiboGameCategory> currCategory;
    // The category Initialize selects; none means the first.
    std::shared_ptr<KiboGameCategory> selectedCategory;
    // The next Show rebuilds the screen.
    bool isRefresh = false;
    // Tile scales of the current layout.
    float goGameScale = 1, goCategoryScale = 1;

    // Build the rows: the categories shown, the layout, the progress lists re-read, the selected category.
    void Initialize() override;
    // Own object on, menu bar on; rebuilds when isRefresh is set.
    void Show() override;
    // Own object off, menu bar off.
    void Hide() override;
    // Log "ReFresh", then Initialize.
    void ReFresh();
    // A sign-in rebuilds when next shown; a sign-out at once.
    void OnAccountChange(AccountChange change) override {
        if (change == AccountChange::SignedIn)
            isRefresh = true;
        else if (change == AccountChange::SignedOut)
            ReFresh();
    }
    // Fill the game row with the tiles of `category` (the first shown category when none).
    void SelectACategory(std::shared_ptr<KiboGameCategory> category);
    // Highlight `tile` among the category tiles.
    void OnSelectCategory(engine::GameObject* tile);
    // The saved category and game row position.
    void LoadState() override;

    // The game row's scroll position, and setting it once the row is laid out.
    engine::Vec2 gameRowPosition() const;
    void setGameRowPosition(engine::Vec2 position);
    // Whether a tile's level set is being fetched (further taps wait for it).
    bool isHandingOver() const { return handingOver_; }
    void setHandingOver(bool on) { handingOver_ = on; }

    void remapReferences(const engine::Remap& r) override;

private:
    void applyLayout();
    engine::GameObject* addTile(const engine::GameObject& templ, engine::GameObject& row, float scale);
    bool handingOver_ = false;
};

// Put a scroll view's content at `position` once its rows are laid out.
void restoreScrollPosition(engine::ui::ScrollRect* scroll, engine::Vec2 position);

} // namespace kibo
