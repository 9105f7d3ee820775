/*
 * Builds the library and its curriculum list as object trees and hands each screen script the
 * containers, scroll views and tile templates it works with. Both screens share two helpers, one
 * for a horizontally scrolling row and one for a tile template. The rows stay empty here: only
 * templates are made. The content's terms are added before either screen is built.
 */
#include "shell/menu/LibraryBuild.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "shell/menu/LibraryCategoryItem.h"
#include "shell/menu/LibraryGameItem.h"
#include "shell/menu/LibraryScript.h"
#include "shell/menu/MenuBuild.h"
#include "shell/menu/SubLibraryItemScript.h"
#include "shell/menu/SubLibraryScript.h"

namespace kibo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace mb = menubuild;
namespace ui = engine::ui;

// The library sits right of the menu bar; the curriculum list has the whole screen.
constexpr float kLibraryCentreX = 85;
// Taking positions as row centres, the category row spans 125 to 325 in height and the game row
// -325 to 105, which leaves a gap of 20. A change to one height or position has to keep the two
// apart.
constexpr Vec2 kCategoryRowSize{1060, 200};
constexpr float kCategoryRowY = 225;
constexpr Vec2 kGameRowSize{1060, 430};
constexpr float kGameRowY = -110;
// By the same measure this row's top is at 185, below the title, whose lower edge is at 300 - 45 =
// 255.
constexpr Vec2 kListRowSize{1180, 470};
constexpr float kListRowY = -50;
// The phone layout of the rows.
constexpr float kCategorySpacing = 30;
constexpr float kGameSpacing = 40;
constexpr float kRowPadding = 30;

constexpr Vec2 kCategoryTile{190, 180};
constexpr Vec2 kCategoryPicture{120, 120};
constexpr Vec2 kGameTile{260, 340};
constexpr Vec2 kGamePicture{220, 220};

constexpr Color kRowColor = Color::rgba8(255, 255, 255, 90);
constexpr Color kTileColor = Color::rgba8(255, 255, 255, 235);
constexpr Color kPictureColor = Color::rgba8(150, 200, 240);
constexpr Color kPanelColor = Color::rgba8(255, 250, 235);
constexpr Color kText = Color::rgba8(60, 40, 90);
constexpr Color kButtonColor = Color::rgba8(250, 140, 40);

// A horizontal scroll view whose content is a row laid out from the left, as wide as its tiles.
ui::ScrollViewParts row(GameObject& parent, std::string name, Vec2 pos, Vec2 size, float spacing) {
    ui::ScrollViewParts parts = ui::createScrollView(parent, std::move(name), size, size);
    ui::RectTransform::of(*parts.view).setAnchoredPosition(pos);
    parts.view->getComponent<ui::Image>()->setColor(kRowColor);
    parts.scroll->setVertical(false);
    // The content is tied to the left edge over the full height, and its pivot lies on that edge,
    // so it grows to the right as tiles are added and the first tile keeps its place.
    parts.content->setPlacement({0, 0}, {0, 1}, {0, 0}, {0, 0});
    parts.content->setPivot({0, 0.5f});
    GameObject& content = *parts.content->gameObject();
    auto* layout = content.addComponent<ui::HorizontalLayoutGroup>();
    layout->setSpacing(spacing);
    layout->setPadding({kRowPadding, kRowPadding, 0, 0});
    layout->setChildAlignment(ui::Alignment::MiddleLeft);
    // The width follows the tiles: four game tiles need 4 * 260 + 3 * 40 + 2 * 30 = 1220, more
    // than the 1060 of the view, so the row scrolls; three need 920 and fit.
    content.addComponent<ui::ContentSizeFitter>()->setHorizontalFit(ui::FitMode::PreferredSize);
    return parts;
}

// A tile template: a button on a background (or a transparent hit area), a picture and a label below it.
std::shared_ptr<GameObject> tileTemplate(std::string name, Vec2 size, Vec2 pictureSize, bool background,
                                         float fontSize) {
    // The caller owns the template through the returned pointer; it is not attached to any screen.
    std::shared_ptr<GameObject> root = GameObject::makeTemplate(std::move(name));
    ui::RectTransform::of(*root).setSizeDelta(size);
    // The root has an image even when no background is wanted, because the button needs a graphic
    // that takes hits over the whole tile.
    auto* hit = root->addComponent<ui::Image>();
    hit->setColor(background ? kTileColor : Color::clear());
    hit->setPreserveAspect(false);
    root->addComponent<ui::Button>()->setTargetGraphic(hit);
    const float labelHeight = fontSize * 2.6f; // two lines

    // The picture moves up to make room for the label. For a game tile the label is 28 * 2.6 =
    // 72.8 high, so the picture is centred at 31.4 and ends at -78.6, while the label reaches from
    // -165 to -92.2. The picture must stay the first child and the label the second, since the
    // screen builders fetch them by index.
    GameObject* picture = mb::node(*root, "Image", {0, (labelHeight - 10) / 2}, pictureSize);
    // The picture takes no hits itself, so a tap on it goes to the root's button.
    mb::image(*picture, nullptr, kPictureColor)->setRaycastTarget(false);
    GameObject* label =
        mb::node(*root, "Text", {0, -size.y / 2 + labelHeight / 2 + 5}, {size.x - 10, labelHeight});
    mb::text(*label, "", fontSize, kText)->setWordWrap(true);
    return root;
}

LibraryScript* buildLibrary(GameObject& screens, const LibraryContent& content) {
    GameObject* obj = mb::fill(screens, "Library");
    auto* lib = obj->addComponent<LibraryScript>();
    // The library shares the category objects with the content; they are not copied.
    lib->categoryListBase = content.categories;

    ui::ScrollViewParts categories =
        row(*obj, "CategoryRow", {kLibraryCentreX, kCategoryRowY}, kCategoryRowSize, kCategorySpacing);
    lib->categoryContainer = categories.content->gameObject();
    ui::ScrollViewParts games =
        row(*obj, "GameRow", {kLibraryCentreX, kGameRowY}, kGameRowSize, kGameSpacing);
    lib->gameContainer = games.content->gameObject();
    lib->gameScroll = games.scroll;

    // Category tiles have a transparent root, so only the picture and the label show. Their item
    // gets no references here, as it looks up its button in awake.
    lib->goCategory = tileTemplate("CategoryTile", kCategoryTile, kCategoryPicture, false, 24);
    lib->goCategory->addComponent<LibraryCategoryItem>();
    lib->goGame = tileTemplate("GameTile", kGameTile, kGamePicture, true, 28);
    auto* item = lib->goGame->addComponent<LibraryGameItem>();
    // These references point into the template itself; LibraryGameItem::remapReferences passes
    // each of them on when a tile is cloned.
    item->img = lib->goGame->child(0)->getComponent<ui::Image>();
    item->text = lib->goGame->child(1)->getComponent<ui::Text>();
    item->button = lib->goGame->getComponent<ui::Button>();
    return lib;
}

SubLibraryScript* buildSubLibrary(GameObject& screens, const std::filesystem::path& dir) {
    GameObject* obj = mb::fill(screens, "SubLibrary");
    auto* list = obj->addComponent<SubLibraryScript>();
    // The background image sits on the screen's own object and fills it, so the title, button and
    // row added afterwards are its children.
    mb::image(*obj, mb::picture(dir, "panel"), kPanelColor)->setPreserveAspect(false);
    list->textLabel = mb::text(*mb::node(*obj, "Title", {0, 300}, {900, 90}), "", 54, kText);
    list->btnBack =
        mb::button(*obj, "BtnSubLibBack", {-570, 300}, {96, 96}, mb::picture(dir, "btn-back"), kButtonColor);
    ui::ScrollViewParts items = row(*obj, "LessonRow", {0, kListRowY}, kListRowSize, kGameSpacing);
    list->subLibItemContainer = items.content->gameObject();
    list->subLibScroll = items.scroll;

    list->subLibItem = tileTemplate("LessonTile", kGameTile, kGamePicture, true, 28);
    // Lesson tiles have the same size and look as game tiles, but only the picture and the label
    // are wired to the item here.
    auto* item = list->subLibItem->addComponent<SubLibraryItemScript>();
    item->img = list->subLibItem->child(0)->getComponent<ui::Image>();
    item->text = list->subLibItem->child(1)->getComponent<ui::Text>();
    return list;
}

} // namespace

LibraryScreens buildLibraryScreens(GameObject& screens, const LibraryContent& content,
                                   const std::filesystem::path& pictureDir) {
    // The terms go in first so that a name looked up while or after the screens are built already
    // has its text.
    content.addTerms();
    LibraryScreens built;
    built.library = buildLibrary(screens, content);
    built.subLibrary = buildSubLibrary(screens, pictureDir);
    return built;
}

} // namespace kibo
