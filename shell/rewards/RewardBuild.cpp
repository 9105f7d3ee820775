/*
 * Assembles three reward screens as trees of UI objects and returns their scripts. Each builder
 * makes a full-size object under the common parent, adds the script to it, builds the visible
 * parts below and stores pointers to those parts in the script's fields. Those fields are the link
 * between layout and behaviour: a part that is built but not assigned cannot be reached through
 * them. The texts are translated while the screens are built, so the reward terms go into the
 * localization table first.
 */
#include "shell/rewards/RewardBuild.h"

#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/Services.h"
#include "shell/menu/MenuBuild.h"
#include "shell/menu/MenuTerms.h"
#include "shell/menu/menuBarScript.h"
#include "shell/rewards/RewardMedalScript.h"
#include "shell/rewards/RewardStikerScript.h"
#include "shell/rewards/StikerLibScript.h"

namespace kibo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace mb = menubuild;
namespace ui = engine::ui;

// The figure's animations and their lengths.
constexpr float kActionSeconds = 2.0f;
constexpr float kReleaseSeconds = 1.0f;
constexpr Vec2 kFigurePos{-150, -60};
constexpr Vec2 kFigureSize{320, 380};
// Same x as the figure and 60 units above its centre, so moving one of them means moving the
// other.
constexpr Vec2 kStickerBoxPos{-150, 0};
constexpr Vec2 kStickerSize{220, 220};
// The sticker ends where home's album button sits.
constexpr Vec2 kEndBoxPos{520, -270};
constexpr Vec2 kEndBoxSize{130, 130};

constexpr Vec2 kAlbumSize{1000, 540};
constexpr Vec2 kAlbumCell{150, 150};
constexpr Vec2 kAlbumSpacing{16, 16};
// Six columns take 6 * 150 + 5 * 16 = 980 units, which fits the album's width of 1000. A seventh
// would need 1146 and run past the mask.
constexpr int kAlbumColumns = 6;

// An alpha of 170 out of 255 leaves about a third of the screen behind showing through.
constexpr Color kDim = Color::rgba8(20, 10, 40, 170);
constexpr Color kPanel = Color::rgba8(255, 250, 235);
constexpr Color kText = Color::rgba8(60, 40, 90);
constexpr Color kButton = Color::rgba8(250, 140, 40);
constexpr Color kFigure = Color::rgba8(90, 190, 200);
constexpr Color kSticker = Color::rgba8(255, 215, 0);
constexpr Color kCell = Color::rgba8(220, 220, 220);

// Covers the whole parent with a translucent sheet, so the screen underneath stays visible but
// darkened.
GameObject* dim(GameObject& parent) {
    GameObject* obj = mb::fill(parent, "Dim");
    obj->addComponent<ui::Image>()->setColor(kDim);
    return obj;
}

RewardStikerScript* buildReward(GameObject& screens, const std::filesystem::path& dir, menuBarScript* bar) {
    GameObject* obj = mb::fill(screens, "RewardStiker");
    auto* reward = obj->addComponent<RewardStikerScript>();
    GameObject* root = mb::fill(*obj, "Root");
    dim(*root);

    GameObject* figure = mb::node(*root, "Figure", kFigurePos, kFigureSize);
    // The picture takes no pointer input, and neither does the sticker below.
    mb::image(*figure, mb::picture(dir, "reward-figure"), kFigure)->setRaycastTarget(false);
    auto* skeleton = figure->addComponent<engine::SkeletonAnimation>();
    skeleton->setAnimations({{RewardStikerScript::kActionAnimation, kActionSeconds},
                             {RewardStikerScript::kReleaseAnimation, kReleaseSeconds}});
    // The figure shows through its UI picture; the skeleton only keeps its animations' timing.
    skeleton->setVisible(false);

    // The box has no size of its own; it only marks a position. The sticker sits at offset zero
    // inside it and so starts exactly at kStickerBoxPos.
    GameObject* box = mb::node(*root, "StickerBox", kStickerBoxPos, {0, 0});
    GameObject* sticker = mb::node(*box, "Sticker", {0, 0}, kStickerSize);
    mb::image(*sticker, mb::picture(dir, "sticker-default"), kSticker)->setRaycastTarget(false);
    GameObject* endBox = mb::node(*root, "StickerEndBox", kEndBoxPos, kEndBoxSize);

    // The script works on these objects through its fields. The two boxes give it the sticker's
    // start and end places, and bar is the menu bar passed in by the caller, which may be null as
    // far as this function is concerned.
    reward->skele = skeleton;
    reward->thisStiker = sticker;
    reward->stikerContainer_box = box;
    reward->stikerContainer_endBox = endBox;
    reward->menubar = bar;
    return reward;
}

RewardMedalScript* buildMedal(GameObject& screens, const std::filesystem::path& dir) {
    GameObject* obj = mb::fill(screens, "RewardMedal");
    auto* medal = obj->addComponent<RewardMedalScript>();
    dim(*obj);
    GameObject* panel = mb::node(*obj, "Panel", {0, 0}, {640, 360});
    // The picture is stretched to the panel's 640 by 360 whatever its own proportions are.
    mb::image(*panel, mb::picture(dir, "panel"), kPanel)->setPreserveAspect(false);
    mb::text(*mb::node(*panel, "Text", {0, 60}, {580, 120}), translate(RewardTerms::kMedalComing), 40, kText);
    medal->btnHome =
        mb::button(*panel, "BtnHome", {0, -90}, {120, 120}, mb::picture(dir, "bar-home-on"), kButton);
    return medal;
}

StikerLibScript* buildAlbum(GameObject& screens, const std::filesystem::path& dir) {
    GameObject* obj = mb::fill(screens, "StikerLib");
    auto* album = obj->addComponent<StikerLibScript>();
    GameObject* root = mb::fill(*obj, "Root");
    mb::image(*root, mb::picture(dir, "panel"), kPanel)->setPreserveAspect(false);
    mb::text(*mb::node(*root, "Title", {0, 310}, {700, 80}), translate(RewardTerms::kAlbumTitle), 50, kText);
    album->btnQuit =
        mb::button(*root, "BtnQuit", {570, 300}, {96, 96}, mb::picture(dir, "btn-close"), kButton);

    GameObject* view = mb::node(*root, "Scroll", {0, -40}, kAlbumSize);
    // Invisible, but it gives the scroll area a graphic of its own, so pointer input in the gaps
    // between cells has a target.
    view->addComponent<ui::Image>()->setColor(Color::clear());
    auto* scroll = view->addComponent<ui::ScrollRect>();
    scroll->setHorizontal(false);
    GameObject* viewport = mb::fill(*view, "Viewport");
    // Clips the grid to the viewport, so rows scrolled out of the area do not show over the title
    // or the close button.
    viewport->addComponent<ui::RectMask>();
    GameObject* grid = ui::createUiChild(*viewport, "Grid");
    // The grid is anchored to the viewport's top edge over its full width, and its pivot is at the
    // top centre. When rows are added it therefore grows downwards and the first row stays in
    // place.
    ui::RectTransform::of(*grid).setPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
    ui::RectTransform::of(*grid).setPivot({0.5f, 1});
    auto* layout = grid->addComponent<ui::GridLayoutGroup>();
    layout->setCellSize(kAlbumCell);
    layout->setSpacing(kAlbumSpacing);
    layout->setConstraint(ui::GridConstraint::FixedColumnCount);
    layout->setConstraintCount(kAlbumColumns);
    layout->setChildAlignment(ui::Alignment::UpperCenter);
    // The height follows the rows, which is what gives the scroll its range. Three rows need 3 *
    // 150 + 2 * 16 = 482 units and fit in 540; a fourth makes it 648, so scrolling starts with the
    // 19th sticker.
    grid->addComponent<ui::ContentSizeFitter>()->setVerticalFit(ui::FitMode::PreferredSize);
    scroll->setViewport(&ui::RectTransform::of(*viewport));
    scroll->setContent(&ui::RectTransform::of(*grid));

    GameObject* cell = mb::node(*grid, "Cell", {0, 0}, kAlbumCell);
    mb::image(*cell, nullptr, kCell)->setPreserveAspect(true);
    // The cell has no picture yet and is switched off, so an album without stickers shows no empty
    // grey square.
    cell->setActive(false);
    album->goStiker = cell;
    album->stikerContainer = grid;
    return album;
}

void addRewardTerms(engine::Localization& table) {
    // The key of each entry is the English sentence itself, which is why it appears twice; the
    // Vietnamese text follows. Changing a constant in RewardTerms changes both the key and the
    // English text.
    static constexpr TermTexts kEntries[] = {
        {RewardTerms::kMedalComing, RewardTerms::kMedalComing, "Nhãn dán của bé đang đến!"},
        {RewardTerms::kAlbumTitle, RewardTerms::kAlbumTitle, "Bộ sưu tập nhãn dán"},
    };
    addTerms(table, kEntries);
}

} // namespace

RewardScreens buildRewardScreens(GameObject& screens, const std::filesystem::path& pictureDir,
                                 menuBarScript* bar) {
    // Must come before the builders: buildMedal and buildAlbum call translate at once and need the
    // entries in the table.
    addRewardTerms(localization());
    RewardScreens built;
    built.reward = buildReward(screens, pictureDir, bar);
    built.medal = buildMedal(screens, pictureDir);
    built.album = buildAlbum(screens, pictureDir);
    return built;
}

} // namespace kibo
