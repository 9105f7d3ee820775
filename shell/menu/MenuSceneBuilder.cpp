/*
 * Builds the whole menu scene in code: camera, background, home screen, lesson map, menu bar,
 * popups and the reward, first-run, settings, library and account screens. Everything but the
 * camera hangs under a root that stays inactive while the screens are made and given references to
 * each other. Bar buttons without a screen are then hidden, the view manager receives the list of
 * screens, and the root is switched on last. The order of the builders matters, because some take
 * objects that earlier ones return: the map needs the home screen, and the reward screens need the
 * bar.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "framework/core/EventManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/core/Services.h"
#include "shell/account/AccountBuild.h"
#include "shell/account/accountInfoScript.h"
#include "shell/account/signinScript.h"
#include "shell/firstrun/FirstRunBuild.h"
#include "shell/firstrun/SelectAgeScript.h"
#include "shell/firstrun/SelectLangScript.h"
#include "shell/firstrun/popupStack.h"
#include "shell/menu/ChoseLessonScript.h"
#include "shell/menu/LessonMapTemplates.h"
#include "shell/menu/LibraryBuild.h"
#include "shell/menu/LibraryScript.h"
#include "shell/menu/MenuBuild.h"
#include "shell/menu/MenuTerms.h"
#include "shell/menu/ScrollScript.h"
#include "shell/menu/ShellScenes.h"
#include "shell/menu/SubLibraryScript.h"
#include "shell/menu/ViewManager.h"
#include "shell/menu/homeScript.h"
#include "shell/menu/menuBarScript.h"
#include "shell/rewards/RewardBuild.h"
#include "shell/rewards/RewardMedalScript.h"
#include "shell/rewards/RewardStikerScript.h"
#include "shell/rewards/StikerLibScript.h"
#include "shell/settings/OtherAppScript.h"
#include "shell/settings/SettingsBuild.h"
#include "shell/settings/settingLanguage.h"
#include "shell/settings/settingScript.h"

namespace kibo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace mb = menubuild;
namespace ui = engine::ui;

constexpr engine::Vec3 kCameraPosition{0, 0, -10};
constexpr float kBarWidth = 170;
// The Play button's label stands right of the triangle drawn in its picture.
constexpr Vec2 kPlayLabelSpan{0.26f, 0.95f};
constexpr Vec2 kBarButtonSize{130, 110};
// Button i sits at 250 - 125 * i from the bar's centre, so the five stand at 250, 125, 0, -125 and
// -250.
constexpr float kBarTopButtonY = 250;
constexpr float kBarButtonStep = 125;
constexpr Vec2 kPointerSize{24, 70};
// Measured from the bar's centre: with its width of 24 the pointer covers 63 to 87, just over the
// bar's right edge at 85.
constexpr float kPointerX = 75;
constexpr float kBackgroundDrift = 0.01f;

// The colours from here on are drawn when a picture is missing, except kDarkText, which is a text
// colour.
constexpr Color kBackgroundColor = Color::rgba8(170, 225, 250);
constexpr Color kBarColor = Color::rgba8(255, 255, 255, 210);
constexpr Color kBarIconOn = Color::rgba8(178, 1, 222);
constexpr Color kBarIconOff = Color::rgba8(200, 170, 215);
constexpr Color kPointerColor = Color::rgba8(178, 1, 222);
constexpr Color kPlayColor = Color::rgba8(60, 180, 75);
constexpr Color kDropdownColor = Color::rgba8(255, 255, 255);
constexpr Color kDarkText = Color::rgba8(60, 40, 90);
constexpr Color kButtonColor = Color::rgba8(250, 140, 40);
constexpr Color kCounterColor = Color::rgba8(255, 255, 255, 220);

// `name` is the object's name, `term` the localization key of its label, and `picture` the file
// stem of the inactive icon; the active icon adds "-on".
struct BarButton {
    const char* name;
    const char* term;
    const char* picture;
};
// The order counts: the index sets a button's height on the bar, and buildMenuBar() assigns its
// fields by the same index. The account entry starts with the sign-in term and picture.
constexpr BarButton kBarButtons[] = {{"BtnHome", MenuTerms::kHome, "bar-home"},
                                     {"BtnLibrary", MenuTerms::kLibrary, "bar-library"},
                                     {"BtnMoreApps", MenuTerms::kMoreApps, "bar-more"},
                                     {"BtnSettings", MenuTerms::kSettings, "bar-settings"},
                                     {"BtnAccount", menuBarScript::kTermSignIn, "bar-account"}};

// The children must be created in the order label, active picture, inactive picture, because they
// are reached by index (0, 1, 2). A new child belongs after these.
GameObject* barButton(GameObject& bar, int i, const std::filesystem::path& dir) {
    const BarButton& spec = kBarButtons[i];
    GameObject* obj = mb::node(bar, spec.name, {0, kBarTopButtonY - kBarButtonStep * static_cast<float>(i)},
                               kBarButtonSize);
    // An invisible image covers the full 130 by 110 area and serves as the button's graphic; the
    // two icons ignore raycasts, so they don't take the press from it.
    auto* hit = obj->addComponent<ui::Image>();
    hit->setColor(Color::clear());
    obj->addComponent<ui::Button>()->setTargetGraphic(hit);
    // The text is looked up once, while building, so the terms must already be in the table.
    mb::text(*mb::node(*obj, "Label", {0, -40}, {kBarButtonSize.x, 28}), translate(spec.term), 20,
             Color::white());
    GameObject* on = mb::node(*obj, "On", {0, 12}, {72, 72});
    mb::image(*on, mb::picture(dir, std::string(spec.picture) + "-on"), kBarIconOn)->setRaycastTarget(false);
    // A button starts with its inactive look, and the bar switches the two pictures when it
    // highlights one.
    on->setActive(false);
    GameObject* off = mb::node(*obj, "Off", {0, 12}, {72, 72});
    mb::image(*off, mb::picture(dir, spec.picture), kBarIconOff)->setRaycastTarget(false);
    return obj;
}

menuBarScript* buildMenuBar(GameObject& canvas, const std::filesystem::path& dir) {
    GameObject* bar = ui::createUiChild(canvas, "MenuBar");
    // Anchored to the canvas's left edge over its full height: a centre at 85 and a width of 170
    // make the bar cover 0 to 170.
    ui::RectTransform::of(*bar).setPlacement({0, 0}, {0, 1}, {kBarWidth / 2, 0}, {kBarWidth, 0});
    mb::image(*bar, mb::picture(dir, "bar"), kBarColor)->setPreserveAspect(false);
    // The size and the loop's limit must match the number of entries in kBarButtons.
    GameObject* buttons[5];
    for (int i = 0; i < 5; ++i)
        buttons[i] = barButton(*bar, i, dir);
    // Starts level with the first button, Home.
    GameObject* pointer = mb::node(*bar, "Pointer", {kPointerX, kBarTopButtonY}, kPointerSize);
    mb::image(*pointer, mb::picture(dir, "bar-pointer"), kPointerColor)->setRaycastTarget(false);

    auto* script = bar->addComponent<menuBarScript>();
    script->Pointer = pointer;
    script->btnHome = buttons[0];
    script->btnLibrary = buttons[1];
    script->btnMoreApps = buttons[2];
    script->btnSettings = buttons[3];
    script->btnAccount = buttons[4];
    // The account button has two pairs of pictures, one for signed out and one for signed in, and
    // the bar picks the pair from the sign-in status.
    script->signInActive = mb::picture(dir, "bar-account-on");
    script->signInDeActive = mb::picture(dir, "bar-account");
    script->accountActive = mb::picture(dir, "bar-profile-on");
    script->accountDeActive = mb::picture(dir, "bar-profile");
    return script;
}

homeScript* buildHome(GameObject& screens, const ShellConfig& config, const std::filesystem::path& dir) {
    GameObject* obj = mb::fill(screens, "Home");
    auto* home = obj->addComponent<homeScript>();
    mb::text(*mb::node(*obj, "Title", {80, 230}, {700, 140}), "Kibo", 110, kDarkText);
    // The label starts at 0.4 * 170 = 68 and shrinks if the translated text is too wide for its
    // span.
    home->btnPlayTheGame = mb::button(*obj, "BtnPlay", {80, -40}, {340, 170}, mb::picture(dir, "btn-play"),
                                      kPlayColor, translate(MenuTerms::kPlay), kPlayLabelSpan);
    // No label is passed, so this button has no label child.
    auto* album = mb::button(*obj, "BtnLibStiker", {520, -270}, {130, 130}, mb::picture(dir, "btn-album"),
                             kButtonColor);
    home->btnLibStiker = album;

    GameObject* drop = mb::node(*obj, "AgeDropdown", {470, 300}, {260, 64});
    mb::image(*drop, mb::picture(dir, "dropdown"), kDropdownColor)->setPreserveAspect(false);
    auto* dropdown = drop->addComponent<ui::Dropdown>();
    // The caption starts empty; the terms below hold the texts of the choices.
    dropdown->setCaptionText(mb::text(*mb::fill(*drop, "Label"), "", 30, kDarkText));
    home->dropDown = dropdown;
    // Listed in rising age, the same order as the lesson sets below.
    home->dropdownItemNameList = {MenuTerms::kAge3, MenuTerms::kAge4, MenuTerms::kAge5, MenuTerms::kAge6};

    // Index i holds the set for age i + 3, so 0 to 3 stand for ages 3 to 6 in both languages.
    const LessonSets& sets = config.lessons;
    home->lessonsEng3 = sets.eng[0];
    home->lessonsEng4 = sets.eng[1];
    home->lessonsEng5 = sets.eng[2];
    home->lessonsEng6 = sets.eng[3];
    home->lessonsVi3 = sets.vi[0];
    home->lessonsVi4 = sets.vi[1];
    home->lessonsVi5 = sets.vi[2];
    home->lessonsVi6 = sets.vi[3];
    return home;
}

ChoseLessonScript* buildLessonMap(GameObject& screens, homeScript* home, const std::filesystem::path& dir) {
    GameObject* obj = mb::fill(screens, "ChoseLesson");
    auto* map = obj->addComponent<ChoseLessonScript>();
    GameObject* root = mb::fill(*obj, "Root");
    map->btnBack =
        mb::button(*root, "BtnBack", {-570, 300}, {96, 96}, mb::picture(dir, "btn-back"), kButtonColor);
    GameObject* counter = mb::node(*root, "Counter", {530, 300}, {200, 72});
    mb::image(*counter, mb::picture(dir, "counter"), kCounterColor)->setPreserveAspect(false);
    map->textLessonCount = mb::text(*mb::fill(*counter, "Text"), "0/0", 40, kDarkText);
    // A clear image over the whole root that can take presses meant for what lies under it. It
    // starts inactive, so the map can be used until the blocker is switched on.
    GameObject* blocker = mb::fill(*root, "PreventScroll");
    blocker->addComponent<ui::Image>()->setColor(Color::clear());
    blocker->setActive(false);
    map->preventScroll = blocker;
    map->homeScr = home;
    buildLessonMapTemplates(*map, dir);
    return map;
}

} // namespace

void buildMenuScene(engine::World& world, const ShellConfig& shellConfig) {
    // A copy, because the missing lessons and library are filled in below and the caller's config
    // is const.
    ShellConfig config = shellConfig;
    // Sets the caller already supplied are kept, which lets tests bring their own lessons.
    config.lessons.fillMissing(config.contentDir / "lessons");
    if (!config.library) config.library = LibraryContent::load(config.contentDir);
    ensurePersistentObjects(world, config);
    // This must come before the builders, which translate their labels as they create them.
    addMenuTerms(localization());
    const std::filesystem::path dir = config.contentDir / "menu";

    GameObject* camera = world.createObject("Main Camera");
    camera->transform().setPosition(kCameraPosition);
    camera->addComponent<engine::Camera>();

    GameObject* root = world.createObject("Menu");
    root->setActive(false); // every screen starts once its references are set
    root->createChild("LanguageScript")->addComponent<LanguageScript>();
    root->createChild("EventManager")->addComponent<EventManager>();

    GameObject* canvas = ui::createCanvas(world, "MenuCanvas");
    // Once under the inactive root, the canvas and all that is added to it wait for the activation
    // at the end.
    canvas->setParent(root, false);

    GameObject* background = mb::fill(*canvas, "Background");
    auto* raw = background->addComponent<ui::RawImage>();
    raw->setRaycastTarget(false);
    // The picture is loaded here just to learn whether it can be used; the raw image is given the
    // file's path instead of the sprite.
    if (mb::picture(dir, "menu-bg"))
        raw->setTexture((dir / "menu-bg.png").string());
    else
        raw->setColor(kBackgroundColor);
    auto* drift = background->addComponent<ScrollScript>();
    drift->_img = raw;
    drift->_x = kBackgroundDrift;

    GameObject* screens = mb::fill(*canvas, "Screens");
    // Home comes first because the lesson map keeps a pointer to it.
    homeScript* home = buildHome(*screens, config, dir);
    ChoseLessonScript* map = buildLessonMap(*screens, home, dir);
    menuBarScript* bar = buildMenuBar(*canvas, dir);
    const RewardScreens rewards = buildRewardScreens(*screens, dir, bar);
    // Set after the fact, since the album does not exist yet when the home screen is built. If it
    // is null, the album button is hidden further down.
    home->stickerAlbumView = rewards.album;
    const FirstRunScreens firstRun = buildFirstRunScreens(*screens, dir);
    const SettingsScreens settings = buildSettingsScreens(*screens, dir);
    bar->settingsView = settings.settings;
    bar->moreAppsView = settings.moreApps;
    // The first-run language screen gets a reference to the language settings, so this has to wait
    // until both sets of screens exist.
    firstRun.language->settingLangScr = settings.language;
    const LibraryScreens library = buildLibraryScreens(*screens, *config.library, dir);
    bar->libraryView = library.library;
    buildPopups(*canvas, dir);
    const AccountScreens account = buildAccountScreens(*screens, dir);
    bar->accountView = account.account;
    bar->signInView = account.signIn;

    // Buttons whose screens are not in this scene are left out of the bar; so is the album button.
    const std::pair<GameObject*, bool> barScreens[] = {
        {bar->btnLibrary.get(), static_cast<bool>(bar->libraryView)},
        {bar->btnMoreApps.get(), static_cast<bool>(bar->moreAppsView)},
        {bar->btnSettings.get(), static_cast<bool>(bar->settingsView)},
        {bar->btnAccount.get(), bar->accountView || bar->signInView}};
    for (auto [button, present] : barScreens)
        if (!present) button->setActive(false);
    if (!home->stickerAlbumView) home->btnLibStiker->gameObject()->setActive(false);

    // Created under the still inactive root, so its views, starting view and bar are in place
    // before it starts.
    auto* views = root->createChild("ViewManager")->addComponent<ViewManager>();
    views->startingView = home;
    views->levelSelectView = map;
    views->rewardMedalView = rewards.medal;
    views->choseAgeView = firstRun.age;
    // A screen has to be in this list as well as in its own field; the library, settings and
    // account screens are appended below.
    views->views = {home, map, rewards.reward, rewards.medal, rewards.album, firstRun.age, firstRun.language};
    views->views.insert(views->views.end(), account.views.begin(), account.views.end());
    views->libView = library.library;
    views->subLibView = library.subLibrary;
    views->views.insert(views->views.end(), {library.library, library.subLibrary});
    views->menuBar = bar->gameObject();
    views->views.emplace_back(settings.settings);
    views->views.emplace_back(settings.moreApps);
    views->settingBar = settings.settingBar;
    // Must stay last: the components start from here and expect the references set above.
    root->setActive(true);
}

} // namespace kibo
