/*
 * Builds the settings and promotion screens as object trees and wires the parts into the fields of
 * their scripts, which do the rest at run time. The terms are registered first, because the
 * builders translate their labels while they run. Some scripts find parts by child index, so the
 * order in which children are made is part of the contract. The tabs are left switched off, as are
 * the highlights of the bar buttons, until settingScript picks one.
 */
#include "shell/settings/SettingsBuild.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "framework/core/Services.h"
#include "shell/menu/MenuBuild.h"
#include "shell/menu/MenuTerms.h"
#include "shell/settings/OtherAppItemScript.h"
#include "shell/settings/OtherAppScript.h"
#include "shell/settings/settingLanguage.h"
#include "shell/settings/settingRate.h"
#include "shell/settings/settingScript.h"
#include "shell/settings/settingShare.h"
#include "shell/settings/settingSound.h"
#include "shell/settings/settingSupport.h"

namespace kibo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace mb = menubuild;
namespace ui = engine::ui;

// The tab bar sits right of the menu bar; the tabs fill the rest of the screen.
constexpr float kBarX = -365;
// The bar is centred on x -365, so it spans -460 to -270.
constexpr Vec2 kBarSize{190, 700};
constexpr Vec2 kBarButtonSize{170, 90};
constexpr float kBarTopY = 280;
// Six rows fit the bar evenly: they run from 280 down to 280 - 5 * 112 = -280. With buttons 90
// high, 22 units stay free between two rows.
constexpr float kBarStep = 112;
constexpr Vec2 kPointerSize{24, 60};
// Relative to the bar's centre. The pointer covers 93 to 117 and the bar's edge is at 95, so it
// sticks out towards the tabs.
constexpr float kPointerX = 105;
// With a width of 860 the tabs span -245 to 615, which leaves 25 units between them and the bar.
constexpr Vec2 kTabPos{185, 0};
constexpr Vec2 kTabSize{860, 640};
constexpr Vec2 kFlagSize{260, 180};
constexpr Vec2 kLanguageButtonSize{260, 80};
// Used as -190 for English and 190 for Vietnamese; pictures 260 wide then leave a gap of 120 in
// the middle.
constexpr float kFlagX = 190;
constexpr Vec2 kSliderSize{520, 36};
constexpr Vec2 kHandleSize{56, 56};
constexpr Vec2 kSupportButtonSize{330, 100};

// The promotion tiles.
constexpr Vec2 kTileArea{1000, 520};
// Four columns need 4 * 220 + 3 * 24 = 952 units, which fits the area's width of 1000. Check this
// sum when changing the cell, the spacing or the column count.
constexpr Vec2 kTileCell{220, 250};
constexpr Vec2 kTileSpacing{24, 24};
constexpr int kTileColumns = 4;
constexpr Vec2 kIconSize{170, 170};

constexpr Color kBarColor = Color::rgba8(255, 255, 255, 200);
constexpr Color kPanel = Color::rgba8(255, 250, 235, 235);
// The tabs' panel is tinted so the language buttons' pale face stands out on it.
constexpr Color kTabTint = Color::rgba8(222, 212, 240, 240);
constexpr Color kText = Color::rgba8(60, 40, 90);
constexpr Color kFace = Color::rgba8(250, 140, 40);
constexpr Color kHighlight = Color::rgba8(178, 1, 222);
constexpr Color kTrack = Color::rgba8(185, 170, 205);
constexpr Color kFill = Color::rgba8(178, 1, 222);
constexpr Color kHandle = Color::rgba8(255, 160, 40);
constexpr Color kSupportColor = Color::rgba8(60, 150, 220);
constexpr Color kIconPlaceholder = Color::rgba8(220, 220, 220);

// In each row the constant is both the key and the English text, so rewording a constant in
// SettingsTerms changes the key as well. A new term needs a row here to get its Vietnamese text.
void addSettingsTerms(engine::Localization& table) {
    static constexpr TermTexts kEntries[] = {
        {SettingsTerms::kLanguage, SettingsTerms::kLanguage, "Ngôn ngữ"},
        {SettingsTerms::kSound, SettingsTerms::kSound, "Âm thanh"},
        {SettingsTerms::kSupport, SettingsTerms::kSupport, "Hỗ trợ"},
        {SettingsTerms::kShare, SettingsTerms::kShare, "Chia sẻ"},
        {SettingsTerms::kRate, SettingsTerms::kRate, "Đánh giá"},
        {SettingsTerms::kReset, SettingsTerms::kReset, "Cài lại"},
        {SettingsTerms::kLanguageTitle, SettingsTerms::kLanguageTitle, "Ngôn ngữ học"},
        {SettingsTerms::kMusic, SettingsTerms::kMusic, "Nhạc nền"},
        {SettingsTerms::kEffects, SettingsTerms::kEffects, "Hiệu ứng âm thanh"},
        {SettingsTerms::kSupportTitle, SettingsTerms::kSupportTitle, "Liên hệ với chúng tôi"},
        {SettingsTerms::kCall, SettingsTerms::kCall, "Gọi điện"},
        {SettingsTerms::kEmail, SettingsTerms::kEmail, "Thư điện tử"},
        {SettingsTerms::kWeb, SettingsTerms::kWeb, "Trang web"},
        {SettingsTerms::kMoreAppsTitle, SettingsTerms::kMoreAppsTitle, "Thêm ứng dụng cho bé"},
    };
    addTerms(table, kEntries);
}

// The term is translated once, when the title is built.
GameObject* title(GameObject& parent, const char* term, float y) {
    GameObject* obj = mb::node(parent, "Title", {0, y}, {800, 80});
    mb::text(*obj, translate(term), 48, kText);
    return obj;
}

// A bar button: child 0 its face, child 1 its highlight (off), child 2 its label.
GameObject* barButton(GameObject& bar, const char* name, int row, const char* term) {
    // Row 0 is the top one; row 2, for example, lies at 280 - 2 * 112 = 56.
    GameObject* obj = mb::node(bar, name, {0, kBarTopY - kBarStep * static_cast<float>(row)}, kBarButtonSize);
    // The invisible image on the button's own object is what receives taps. Face, highlight and
    // label have their raycast target off, so they cannot take the tap in its place.
    auto* hit = obj->addComponent<ui::Image>();
    hit->setColor(Color::clear());
    obj->addComponent<ui::Button>()->setTargetGraphic(hit);
    mb::image(*mb::fill(*obj, "Face"), nullptr, kFace)->setRaycastTarget(false);
    // Has to stay the second child: settingScript switches the highlight through child(1).
    GameObject* highlight = mb::fill(*obj, "Highlight");
    mb::image(*highlight, nullptr, kHighlight)->setRaycastTarget(false);
    highlight->setActive(false);
    mb::text(*mb::fill(*obj, "Label"), translate(term), 30, Color::white())->setRaycastTarget(false);
    return obj;
}

// Starts switched off, so tabs built over the same area do not show on top of each other before
// one is chosen.
GameObject* tab(GameObject& area, const char* name) {
    GameObject* obj = mb::fill(area, name);
    obj->setActive(false);
    return obj;
}

// Lays out two columns, one per language, each with a picture above a labelled button. Index 0 is
// English and index 1 Vietnamese throughout, and the assignments at the end depend on that.
settingLanguage* buildLanguageTab(GameObject& area, const std::filesystem::path& dir) {
    GameObject* obj = tab(area, "LanguageTab");
    auto* language = obj->addComponent<settingLanguage>();
    title(*obj, SettingsTerms::kLanguageTitle, 230);
    struct Choice {
        const char* image;
        const char* button;
        float x;
        const char* picture;
        Color color;
        const char* label;
    };
    const Choice choices[] = {
        {"ImgSettingEng", "BtnSettingEng", -kFlagX, "lang-eng", Color::rgba8(60, 90, 200), "English"},
        {"ImgSettingVi", "BtnSettingVi", kFlagX, "lang-vi", Color::rgba8(220, 40, 40), "Tiếng Việt"}};
    // The pictures are buttons too, because a tap on either one chooses its language.
    ui::Button* images[2];
    ui::Button* buttons[2];
    for (int i = 0; i < 2; ++i) {
        const Choice& c = choices[i];
        images[i] = mb::button(*obj, c.image, {c.x, 40}, kFlagSize, mb::picture(dir, c.picture), c.color);
        // A picture, so the tint of the choice darkens it rather than replacing its colour.
        buttons[i] =
            mb::button(*obj, c.button, {c.x, -140}, kLanguageButtonSize, mb::picture(dir, "panel"), kPanel);
        // Lets the panel picture stretch to the 260 by 80 button instead of keeping its own
        // proportions.
        buttons[i]->gameObject()->getComponent<ui::Image>()->setPreserveAspect(false);
        mb::text(*mb::fill(*buttons[i]->gameObject(), "Label"), c.label, 36, kText)->setRaycastTarget(false);
    }
    language->imgEng = images[0];
    language->imgVNM = images[1];
    language->btnEng = buttons[0];
    language->btnVNM = buttons[1];
    return language;
}

// A slider from 0 to 1 whose own image is the track. The fill and the handle ignore raycasts, so a
// press anywhere on them reaches the object that carries the Slider.
ui::Slider* slider(GameObject& parent, const char* name, float y, const std::filesystem::path& dir) {
    GameObject* obj = mb::node(parent, name, {0, y}, kSliderSize);
    mb::image(*obj, nullptr, kTrack);
    auto* s = obj->addComponent<ui::Slider>();
    GameObject* fill = mb::fill(*obj, "Fill");
    mb::image(*fill, nullptr, kFill)->setRaycastTarget(false);
    GameObject* area = mb::fill(*obj, "HandleArea");
    // At 56 the handle is taller than the 36 of the track and stands out by 10 above and below.
    GameObject* handle = mb::node(*area, "Handle", {0, 0}, kHandleSize);
    mb::image(*handle, mb::picture(dir, "point-open"), kHandle)->setRaycastTarget(false);
    s->setFillRect(&ui::RectTransform::of(*fill));
    s->setHandleRect(&ui::RectTransform::of(*handle));
    s->setRange(0, 1);
    return s;
}

// Each label sits 70 above its slider: 170 over 100 for music, -40 over -110 for effects.
settingSound* buildSoundTab(GameObject& area, const std::filesystem::path& dir) {
    GameObject* obj = tab(area, "SoundTab");
    auto* sound = obj->addComponent<settingSound>();
    mb::text(*mb::node(*obj, "MusicLabel", {0, 170}, {600, 60}), translate(SettingsTerms::kMusic), 40, kText);
    sound->soundSlider = slider(*obj, "MusicSlider", 100, dir);
    mb::text(*mb::node(*obj, "EffectLabel", {0, -40}, {600, 60}), translate(SettingsTerms::kEffects), 40,
             kText);
    sound->effectSlider = slider(*obj, "EffectSlider", -110, dir);
    return sound;
}

settingSupport* buildSupportTab(GameObject& area) {
    GameObject* obj = tab(area, "SupportTab");
    auto* support = obj->addComponent<settingSupport>();
    title(*obj, SettingsTerms::kSupportTitle, 230);
    // The member pointer names the field of settingSupport that receives the button, so one loop
    // can both create and assign all six.
    struct Link {
        const char* name;
        std::string label;
        engine::Ref<ui::Button> settingSupport::*field;
    };
    const Link links[] = {{"BtnCall", translate(SettingsTerms::kCall), &settingSupport::btnCall},
                          {"BtnEmail", translate(SettingsTerms::kEmail), &settingSupport::btnEmail},
                          {"BtnFacebook", "Facebook", &settingSupport::btnFB},
                          {"BtnYouTube", "YouTube", &settingSupport::btnYT},
                          {"BtnWeb", translate(SettingsTerms::kWeb), &settingSupport::btnWeb},
                          {"BtnZalo", "Zalo", &settingSupport::btnZalo}};
    for (int i = 0; i < 6; ++i) {
        // Fills two columns row by row: even indices go left, odd ones right. For i = 3 the row is
        // 3 / 2 = 1, which gives x 190 and y 90 - 130 = -40.
        const Vec2 pos{i % 2 == 0 ? -190.0f : 190.0f, 90.0f - 130.0f * static_cast<float>(i / 2)};
        support->*links[i].field =
            mb::button(*obj, links[i].name, pos, kSupportButtonSize, nullptr, kSupportColor, links[i].label);
    }
    return support;
}

// Returns the settings script and also fills `language` and `settingBar` of `built`, which the
// caller hands on with the screens.
settingScript* buildSettings(GameObject& screens, const std::filesystem::path& dir, SettingsScreens& built) {
    GameObject* obj = mb::fill(screens, "Settings");
    auto* settings = obj->addComponent<settingScript>();
    obj->addComponent<settingShare>();
    obj->addComponent<settingRate>();

    GameObject* bar = mb::node(*obj, "SettingBar", {kBarX, 0}, kBarSize);
    mb::image(*bar, nullptr, kBarColor);
    // `names`, `terms` and `buttons` share one index, which is also the row in the bar. A change
    // of order must be made in both lists and in the button assignments further down.
    const char* names[] = {"BtnLanguage", "BtnSound", "BtnSupport", "BtnShare", "BtnRate", "BtnReset"};
    const char* terms[] = {SettingsTerms::kLanguage, SettingsTerms::kSound, SettingsTerms::kSupport,
                           SettingsTerms::kShare,    SettingsTerms::kRate,  SettingsTerms::kReset};
    GameObject* buttons[6];
    for (int i = 0; i < 6; ++i)
        buttons[i] = barButton(*bar, names[i], i, terms[i]);
    // Made beside the first row; settingScript later moves it to the height of the current button.
    GameObject* pointer = mb::node(*bar, "SettingPointer", {kPointerX, kBarTopY}, kPointerSize);
    mb::image(*pointer, mb::picture(dir, "bar-pointer"), kHighlight)->setRaycastTarget(false);

    GameObject* area = mb::node(*obj, "Tabs", kTabPos, kTabSize);
    ui::Image* panel = mb::image(*area, mb::picture(dir, "panel"), kPanel);
    panel->setPreserveAspect(false);
    // Overrides the kPanel colour given to the image above.
    panel->setColor(kTabTint);
    // Built ahead of the list because it is needed twice, as a tab and in `built`. The braces
    // evaluate from left to right, so the sound tab is created before the support tab.
    built.language = buildLanguageTab(*area, dir);
    settings->settingViews = {built.language, buildSoundTab(*area, dir), buildSupportTab(*area)};

    settings->btnLanguage = buttons[0];
    settings->btnSound = buttons[1];
    settings->btnSupport = buttons[2];
    settings->btnShare = buttons[3];
    settings->btnRate = buttons[4];
    settings->btnReset = buttons[5];
    settings->Pointer = pointer;
    built.settingBar = bar;
    return settings;
}

// The shared pointer owns the template, which is not placed under any screen. Icon and title are
// blank here and are filled in for each tile.
std::shared_ptr<GameObject> tileTemplate() {
    auto tile = std::shared_ptr<GameObject>(GameObject::makeTemplate("Tile"));
    ui::RectTransform::of(*tile).setSizeDelta(kTileCell);
    auto* hit = tile->addComponent<ui::Image>();
    hit->setColor(Color::rgba8(255, 255, 255, 160));
    tile->addComponent<ui::Button>()->setTargetGraphic(hit);
    tile->addComponent<OtherAppItemScript>();
    // Must come before the title, as tiles are read by index. The icon covers -60 to 110 in height
    // and the title -120 to -70, so they do not overlap in a cell 250 high.
    GameObject* icon = mb::node(*tile, "Icon", {0, 25}, kIconSize);
    mb::image(*icon, nullptr, kIconPlaceholder)->setRaycastTarget(false);
    mb::text(*mb::node(*tile, "Title", {0, -95}, {kTileCell.x - 10, 50}), "", 26, kText)
        ->setRaycastTarget(false);
    return tile;
}

// All visible content goes under "Root", the first child, because the first Hide of OtherAppScript
// switches off that child alone. Anything placed beside it would stay visible through the menu's
// initial pass.
OtherAppScript* buildMoreApps(GameObject& screens) {
    GameObject* obj = mb::fill(screens, "OtherApps");
    auto* moreApps = obj->addComponent<OtherAppScript>();
    GameObject* root = mb::fill(*obj, "Root");
    title(*root, SettingsTerms::kMoreAppsTitle, 290);
    GameObject* grid = mb::node(*root, "Tiles", {85, -30}, kTileArea);
    // The layout positions the tiles, so they need no coordinates of their own; a fifth tile
    // starts the second row.
    auto* layout = grid->addComponent<ui::GridLayoutGroup>();
    layout->setCellSize(kTileCell);
    layout->setSpacing(kTileSpacing);
    layout->setConstraint(ui::GridConstraint::FixedColumnCount);
    layout->setConstraintCount(kTileColumns);
    layout->setChildAlignment(ui::Alignment::UpperCenter);
    moreApps->item = tileTemplate();
    moreApps->itemContainer = grid;
    return moreApps;
}

} // namespace

// The terms must be in the table before either screen is built, or the labels would be translated
// without them. The pointers returned refer to objects in the tree under `screens`.
SettingsScreens buildSettingsScreens(GameObject& screens, const std::filesystem::path& pictureDir) {
    addSettingsTerms(localization());
    SettingsScreens built;
    built.settings = buildSettings(screens, pictureDir, built);
    built.moreApps = buildMoreApps(screens);
    return built;
}

} // namespace kibo
