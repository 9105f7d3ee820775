/*
 * Builds the library screen's two rows from the category data and keeps them in step with
 * language, debug mode and stored progress. Initialize filters the categories, picks the tile
 * scales, makes the category tiles and reads progress, then hands over to SelectACategory, which
 * fills the game row and highlights the matching category tile. Initialize also leaves isRefresh
 * set, so once it has run, every later Show rebuilds the screen. LoadState selects the saved
 * category first and sets the scroll position second, because a selection scrolls the row back to
 * its start.
 */
#include "shell/menu/LibraryScript.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "framework/core/LanguageScript.h"
#include "framework/core/PrefsExtra.h"
#include "framework/core/Services.h"
#include "framework/lesson/KiboGameManager.h"
#include "framework/lesson/screenSizeController.h"
#include "shell/menu/LibraryCategoryItem.h"
#include "shell/menu/LibraryGameItem.h"
#include "shell/menu/LibraryViewStateManager.h"

namespace kibo {
namespace {

constexpr engine::Color kUnselectedColor = engine::Color::rgba8(90, 90, 90);

engine::ui::Image* imageOf(engine::GameObject* obj) {
    return obj ? obj->getComponent<engine::ui::Image>() : nullptr;
}

engine::ui::Text* textOf(engine::GameObject* obj) {
    return obj ? obj->getComponent<engine::ui::Text>() : nullptr;
}

// The category's name in the learning language.
std::string categoryTitle(const KiboGameCategory& c, Lang lang) {
    const auto& cat = c.category;
    if (!cat.isCustomCategoryName) return translate(cat.categoryName);
    // Any language other than VI takes the English custom name, so INDO shows it too.
    return translate(lang == Lang::VI ? cat.categoryNameVi : cat.categoryNameEng);
}

// A language other than ENG and VI matches neither half, so under INDO no single game is shown,
// whatever its flags.
bool shownIn(const LibraryGame& game, Lang lang) {
    return (lang == Lang::ENG && !game.isNotShowInEngLang) || (lang == Lang::VI && !game.isNotShowInViLang);
}

} // namespace

void restoreScrollPosition(engine::ui::ScrollRect* scroll, engine::Vec2 position) {
    if (!scroll) return;
    // Laid out first, so the position is clamped to the row's real extent.
    engine::ui::rebuildLayout(engine::ui::RectTransform::of(*scroll->gameObject()));
    scroll->setContentPosition(position);
}

void LibraryScript::Initialize() {
    KiboGameManager* gm = KiboGameManager::Instance();
    // Without a game manager, debug mode counts as off and debug categories stay hidden.
    const bool debug = gm && gm->isDebugModeEnable;
    categoryList.clear();
    for (const auto& c : categoryListBase)
        if (c && (!c->category.isShowOnDebugMode || debug)) categoryList.push_back(c);
    // Must come before the tiles are made: addTile is given the scales chosen here.
    applyLayout();

    engine::World* w = world();
    if (engine::GameObject* row = categoryContainer.get()) w->destroyChildren(row);
    // Emptied together with the row, so the list holds only tiles of this build and its size gives
    // the next tile's number.
    categoryGoList.clear();
    const Lang lang = LanguageScript::current();
    if (categoryContainer && goCategory) {
        for (const auto& c : categoryList) {
            engine::GameObject* tile = addTile(*goCategory, *categoryContainer, goCategoryScale);
            tile->setName("LibCategory" + std::to_string(categoryGoList.size() + 1));
            categoryGoList.emplace_back(tile);
            // A category without an image keeps the template's picture.
            if (auto* picture = imageOf(tile->child(0)); picture && c->category.categoryImage)
                picture->setSprite(c->category.categoryImage);
            if (auto* label = textOf(tile->child(1))) label->setText(categoryTitle(*c, lang));
            if (auto* item = tile->getComponent<LibraryCategoryItem>()) {
                item->category = c;
                item->libScript = this;
            }
        }
    }
    // Read again on each build, so the levels recorded by a lesson are known the next time the
    // library is shown. Only the categories shown are covered.
    for (const auto& c : categoryList)
        for (const auto& game : c->category.games)
            if (game) game->levelProgress = PrefsExtra::GetList<int>(KiboGameManager::progressKey(*game));
    // Needs the category tiles above, since it searches them for the one to highlight.
    SelectACategory(selectedCategory);
    isRefresh = true;
}

void LibraryScript::applyLayout() {
    const engine::DeviceInfo& device = deviceInfo();
    if (!screenSizeController::isTabletDevice(device.model(), device.isWindowsDesktop())) {
        goGameScale = kPhoneGameScale;
        goCategoryScale = kPhoneCategoryScale;
        return;
    }
    // Tablets use one scale for both kinds of tile and also change the rows' spacing, while the
    // phone branch returns without touching the rows.
    goGameScale = goCategoryScale = kTabletTileScale;
    if (auto* row = categoryContainer ? categoryContainer->getComponent<engine::ui::HorizontalLayoutGroup>()
                                      : nullptr)
        row->setSpacing(kTabletCategorySpacing);
    if (auto* row =
            gameContainer ? gameContainer->getComponent<engine::ui::HorizontalLayoutGroup>() : nullptr) {
        row->setSpacing(kTabletGameSpacing);
        // Starts from the row's present padding, so the top and bottom margins stay as they are.
        engine::ui::Padding padding = row->padding();
        padding.left = padding.right = kTabletGamePadding;
        row->setPadding(padding);
    }
}

engine::GameObject* LibraryScript::addTile(const engine::GameObject& templ, engine::GameObject& row,
                                           float scale) {
    engine::GameObject* tile = world()->instantiate(templ, &row);
    // Makes the copy visible even if its template is inactive.
    tile->setActive(true);
    tile->transform().setLocalScale({scale, scale, 1});
    return tile;
}

void LibraryScript::Show() {
    View::Show();
    setMenuBar(true);
    if (isRefresh) {
        // Cleared before the rebuild, because Initialize sets it again. Clearing it afterwards
        // would stop the next Show from rebuilding.
        isRefresh = false;
        ReFresh();
    }
}

void LibraryScript::Hide() {
    View::Hide();
    setMenuBar(false);
}

void LibraryScript::ReFresh() {
    engine::Log::info("ReFresh");
    Initialize();
}

void LibraryScript::SelectACategory(std::shared_ptr<KiboGameCategory> category) {
    if (!category) {
        // With no category given and none shown, the current category and the game row stay
        // unchanged.
        if (categoryList.empty()) return;
        category = categoryList.front();
    }
    currCategory = category;
    if (engine::ui::ScrollRect* scroll = gameScroll.get()) scroll->scrollToStart();
    engine::GameObject* row = gameContainer.get();
    // Without the row or its template, the category is still recorded as current, but no tile is
    // made and the highlight does not move.
    if (!row || !goGame) return;
    world()->destroyChildren(row);
    const Lang lang = LanguageScript::current();
    int count = 0;
    // Makes the next tile and numbers it from 1. Returns null when the template has no
    // LibraryGameItem; the bare tile then stays in the row and the callers skip filling it.
    auto tile = [&]() -> LibraryGameItem* {
        engine::GameObject* obj = addTile(*goGame, *row, goGameScale);
        obj->setName("LibGame" + std::to_string(++count));
        auto* item = obj->getComponent<LibraryGameItem>();
        if (item) item->libScrp = this;
        return item;
    };
    // A curriculum category shows lesson sets chosen by language; the other kind shows its single
    // games, filtered by shownIn. playType tells the two kinds of tile apart.
    if (category->isPlayedByCurriculum) {
        for (const auto& set : category->getLessonInfo(lang)) {
            if (!set) continue;
            LibraryGameItem* item = tile();
            if (!item) continue;
            if (set->img && item->img) item->img->setSprite(set->img);
            if (item->text) item->text->setText(translate(set->label));
            item->lesson = set;
            item->playType = LibraryGameItem::PLAY_TYPE::LESSON;
        }
    } else {
        for (const auto& game : category->category.games) {
            if (!game || !shownIn(*game, lang)) continue;
            LibraryGameItem* item = tile();
            if (!item) continue;
            if (game->game.bannerPic && item->img) item->img->setSprite(game->game.bannerPic);
            if (item->text) item->text->setText(translate(game->game.name));
            item->game = game;
            item->playType = LibraryGameItem::PLAY_TYPE::SINGLE_GAME;
            item->gameType = game->game.type;
        }
    }
    // The first tile is highlighted when no tile carries this category, as when a category hidden
    // outside debug mode is selected.
    engine::GameObject* selected = categoryGoList.empty() ? nullptr : categoryGoList.front().get();
    for (const auto& t : categoryGoList) {
        auto* item = t ? t->getComponent<LibraryCategoryItem>() : nullptr;
        // Compares pointers, so two categories with equal contents still count as different.
        if (item && item->category == category) {
            selected = t.get();
            break;
        }
    }
    OnSelectCategory(selected);
}

// A null tile matches none of the live tiles, so all of them turn grey and small.
void LibraryScript::OnSelectCategory(engine::GameObject* tile) {
    for (const auto& t : categoryGoList) {
        engine::GameObject* picture = t ? t->child(0) : nullptr;
        if (!picture) continue;
        const bool on = t.get() == tile;
        if (auto* image = imageOf(picture)) image->setColor(on ? engine::Color::white() : kUnselectedColor);
        const float s = on ? kSelectedScale : kUnselectedScale;
        picture->transform().setLocalScale({s, s, 1});
    }
}

void LibraryScript::LoadState() {
    LibraryViewStateManager* state = LibraryViewStateManager::Instance();
    // A selection scrolls the game row to its start and fills it anew, so the saved position can
    // only be set afterwards.
    SelectACategory(state->selectedCategory);
    setGameRowPosition(state->scrollGamePos);
}

engine::Vec2 LibraryScript::gameRowPosition() const {
    const engine::ui::ScrollRect* scroll = gameScroll.get();
    return scroll ? scroll->contentPosition() : engine::Vec2{};
}

void LibraryScript::setGameRowPosition(engine::Vec2 position) {
    restoreScrollPosition(gameScroll.get(), position);
}

void LibraryScript::remapReferences(const engine::Remap& r) {
    // Covers the Ref members; the tile templates and categories are held by shared_ptr and are
    // left as they are.
    r(categoryContainer);
    r(gameContainer);
    r(gameScroll);
    r(categoryGoList);
}

} // namespace kibo
