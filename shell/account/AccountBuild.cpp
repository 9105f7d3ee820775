/*
 * Builds the account part of the menu in code: the account page, the sign-in page and five popups,
 * each an object under the given parent with its script on it. buildAccountScreens registers the
 * texts first and then runs a builder for each screen, which creates the widgets and stores
 * pointers to them in the script's fields. Small helpers give fields, buttons and popups a common
 * look, and avatars and language badges that the content folder lacks are drawn as discs. Tiles
 * and avatar cells are made as hidden templates whose children are known by position, so their
 * creation order must stay.
 */
#include "shell/account/AccountBuild.h"

#include <cmath>
#include <memory>

#include "engine/data/Image.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "framework/core/Services.h"
#include "shell/account/AccountTerms.h"
#include "shell/account/accountInfoScript.h"
#include "shell/account/createUserInfoAvatarScript.h"
#include "shell/account/popupChangePassword.h"
#include "shell/account/popupConfirmOTP.h"
#include "shell/account/popupCreatAccount.h"
#include "shell/account/popupCreateUserInfo.h"
#include "shell/account/popupForceCreateUserInfo.h"
#include "shell/account/signinScript.h"
#include "shell/account/subAccountScript.h"
#include "shell/menu/MenuBuild.h"

namespace kibo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace mb = menubuild;
namespace ui = engine::ui;

constexpr Color kPanel = Color::rgba8(255, 250, 235);
constexpr Color kText = Color::rgba8(60, 40, 90);
constexpr Color kButton = Color::rgba8(250, 140, 40);
constexpr Color kConfirm = Color::rgba8(60, 180, 75);
constexpr Color kQuiet = Color::rgba8(120, 110, 160);
constexpr Color kField = Color::rgba8(255, 255, 255);
constexpr Color kPlaceholder = Color::rgba8(150, 150, 150);
constexpr Color kTile = Color::rgba8(255, 255, 255, 235);
constexpr Color kMark = Color::rgba8(60, 180, 75);
constexpr Color kDim = Color::rgba8(20, 10, 40, 170);

// The screens sit right of the menu bar.
constexpr float kContentX = 85;
constexpr Vec2 kTileSize{170, 220};
constexpr Vec2 kTileSpacing{24, 24};
constexpr int kTileColumns = 4;
constexpr Vec2 kFieldSize{460, 66};
constexpr float kFieldPadding = 14;

// A round picture of `side` pixels in `fill` with a lighter `mark` disc inside: the authored avatars, badges
// and default picture.
engine::SpriteRef disc(std::string name, int side, Color fill, Color mark, float markScale) {
    auto image = std::make_shared<engine::Image>();
    image->width = image->height = side;
    // All zero means fully transparent, so the corners outside the circle need no writing later.
    image->rgba.assign(static_cast<size_t>(side) * side * 4, 0);
    const float r = side / 2.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Measured from the pixel's middle, hence the 0.5, which keeps the disc symmetric.
            // With side 128, r is 64, and pixels 0 and 127 both lie 63.5 from the centre along x.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            if (d > r) continue;
            // The mark's radius is a share of the whole: at markScale 0.45 and r = 64 it ends at
            // 28.8 pixels.
            const Color c = d < r * markScale ? mark : fill;
            uint8_t* p = &image->rgba[(static_cast<size_t>(y) * side + x) * 4];
            // The colour parts are scaled from 0..1 to bytes. The colour's own alpha is not used;
            // each pixel inside the circle is opaque.
            p[0] = static_cast<uint8_t>(c.r * 255);
            p[1] = static_cast<uint8_t>(c.g * 255);
            p[2] = static_cast<uint8_t>(c.b * 255);
            p[3] = 255;
        }
    engine::SpriteOptions options;
    options.image = image;
    return engine::makeSprite(std::move(name), side, side, options);
}

// The picture `name` of the shipped content, or the drawn one.
engine::SpriteRef authored(const std::filesystem::path& dir, const std::string& name, Color fill, Color mark,
                           float markScale) {
    // Shipped art comes first; fill, mark and markScale count only when the lookup returns
    // nothing, and then each call draws a new 128-pixel disc.
    if (auto shipped = mb::picture(dir, name)) return shipped;
    return disc(name, 128, fill, mark, markScale);
}

// Makes an input field from three objects: the field itself, whose background image is also its
// target graphic, and two children for the typed text and the hint. A masked field gets the
// password content type; otherwise the type stays as it is, and a caller may set it afterwards, as
// the code field does.
ui::InputField* inputField(GameObject& parent, const char* name, Vec2 pos, const char* hint, bool masked) {
    GameObject* obj = mb::node(parent, name, pos, kFieldSize);
    auto* background = obj->addComponent<ui::Image>();
    background->setColor(kField);
    auto* field = obj->addComponent<ui::InputField>();
    field->setTargetGraphic(background);
    // 460 - 2 * 14 leaves 432 for the text and keeps it off the field's edges. The typed text and
    // the hint share this box, so one takes the other's place.
    const Vec2 inner{kFieldSize.x - 2 * kFieldPadding, kFieldSize.y};
    field->setTextComponent(
        mb::text(*mb::node(*obj, "Text", {0, 0}, inner), "", 30, kText, ui::Alignment::MiddleLeft));
    field->setPlaceholder(mb::text(*mb::node(*obj, "Placeholder", {0, 0}, inner), translate(hint), 30,
                                   kPlaceholder, ui::Alignment::MiddleLeft));
    if (masked) field->setContentType(ui::ContentType::Password);
    return field;
}

// The term is translated while the button is built, so it must be registered by then.
ui::Button* textButton(GameObject& parent, const char* name, Vec2 pos, Vec2 size, Color color,
                       const char* term) {
    return mb::button(parent, name, pos, size, nullptr, color, translate(term));
}

ui::Button* backButton(GameObject& parent, const std::filesystem::path& dir, Vec2 pos) {
    return mb::button(parent, "BtnBack", pos, {90, 90}, mb::picture(dir, "btn-back"), kButton);
}

// A popup: its own object fills the screens (dim behind a panel with a title); returns the panel.
GameObject* popupPanel(GameObject& screens, const char* name, Vec2 size, const char* title) {
    // Callers get the panel back but put their script on its parent, this outer object, so
    // switching the object off takes the dimming and the panel with it.
    GameObject* obj = mb::fill(screens, name);
    obj->addComponent<ui::Image>()->setColor(kDim);
    GameObject* panel = mb::node(*obj, "Panel", {kContentX, 0}, size);
    panel->addComponent<ui::Image>()->setColor(kPanel);
    // The title is made as the panel's first child, and buildChangePassword relies on that to find
    // it. Its height follows the panel: 620 / 2 - 50 puts it at 260.
    mb::text(*mb::node(*panel, "Title", {0, size.y / 2 - 50}, {size.x - 200, 60}), translate(title), 38,
             kText);
    return panel;
}

// The tile template: 0 the avatar frame (0 the avatar, 1 a second picture), 1 the name, 2 the selection
// mark, 3 the language badge.
GameObject* buildTileTemplate(GameObject& parent) {
    GameObject* tile = mb::node(parent, "SubAccount", {0, 0}, kTileSize);
    auto* background = tile->addComponent<ui::Image>();
    background->setColor(kTile);
    tile->addComponent<ui::Button>()->setTargetGraphic(background);
    tile->addComponent<subAccountScript>();
    // The images laid over the tile are no raycast targets, so a tap on them is left to the tile's
    // own button.
    GameObject* frame = mb::node(*tile, "AvatarFrame", {0, 25}, {130, 130});
    mb::image(*frame, nullptr, kQuiet)->setRaycastTarget(false);
    GameObject* avatar = mb::node(*frame, "Avatar", {0, 0}, {120, 120});
    mb::image(*avatar, nullptr, kField)->setRaycastTarget(false);
    GameObject* plus = mb::node(*frame, "Add", {0, 0}, {120, 120});
    mb::text(*plus, "+", 90, kField);
    mb::text(*mb::node(*tile, "Name", {0, -80}, {kTileSize.x - 10, 44}), "", 28, kText);
    GameObject* mark = mb::node(*tile, "Selected", {0, -108}, {kTileSize.x, 8});
    mb::image(*mark, nullptr, kMark)->setRaycastTarget(false);
    GameObject* badge = mb::node(*tile, "Language", {55, 75}, {48, 48});
    mb::image(*badge, nullptr, kField)->setRaycastTarget(false);
    tile->setActive(false);
    return tile;
}

// Lays the page out in two columns of a 1060-wide panel, the account's own data and the grid of
// children. Fields centred at -300 span -530 to -70, and the grid centred at 230 spans -10 to 470,
// so the columns do not meet.
accountInfoScript* buildAccount(GameObject& screens, const std::filesystem::path& dir) {
    GameObject* obj = mb::fill(screens, "AccountInfo");
    auto* account = obj->addComponent<accountInfoScript>();
    // The script stays on the outer object while the widgets go under Root, so Root can be hidden
    // without touching the object that carries the script.
    GameObject* root = mb::fill(*obj, "Root");
    GameObject* panel = mb::node(*root, "Panel", {kContentX, 0}, {1060, 660});
    panel->addComponent<ui::Image>()->setColor(kPanel);

    // The account, on the left.
    auto* avatar = mb::button(*panel, "ImgAvatar", {-330, 180}, {170, 170}, nullptr, kQuiet);
    GameObject* picture = mb::node(*avatar->gameObject(), "Picture", {0, 0}, {160, 160});
    mb::image(*picture, nullptr, kField)->setRaycastTarget(false);
    account->imgAvatar = avatar;
    account->TextAccountName =
        mb::text(*mb::node(*panel, "AccountName", {-330, 60}, {440, 56}), "", 36, kText);
    account->phoneIPF = inputField(*panel, "Phone", {-300, -20}, AccountTerms::kPhoneHint, false);
    account->mailIPF = inputField(*panel, "Mail", {-300, -100}, AccountTerms::kMailHint, false);
    account->btnUpdateInfo =
        textButton(*panel, "BtnUpdateInfo", {-435, -190}, {170, 70}, kConfirm, AccountTerms::kUpdateInfo);
    account->btnchangePassword = textButton(*panel, "BtnChangePassword", {-205, -190}, {270, 70}, kQuiet,
                                            AccountTerms::kChangePassword);
    account->btnLogout =
        textButton(*panel, "BtnLogout", {-300, -275}, {250, 70}, kButton, AccountTerms::kSignOut);

    // The children, on the right.
    mb::text(*mb::node(*panel, "ChildrenTitle", {230, 270}, {500, 56}), translate(AccountTerms::kChildren),
             38, kText);
    GameObject* grid = mb::node(*panel, "SubAccounts", {230, -20}, {480, 520});
    auto* layout = grid->addComponent<ui::GridLayoutGroup>();
    layout->setCellSize(kTileSize);
    layout->setSpacing(kTileSpacing);
    layout->setConstraint(ui::GridConstraint::FixedColumnCount);
    // Half of 4 gives two columns, as the grid has only part of the panel: 2 * 170 + 24 = 364 fits
    // its width of 480, where four columns would need 752.
    layout->setConstraintCount(kTileColumns / 2);
    layout->setChildAlignment(ui::Alignment::UpperCenter);
    account->subaccContainer = grid;
    // Parented to the panel and not to the grid, so the layout gives the hidden template no slot
    // of its own.
    account->goSubAcc = buildTileTemplate(*panel);

    account->defaultAvatar =
        authored(dir, "avatar-default", Color::rgba8(200, 190, 230), Color::rgba8(240, 235, 250), 0.45f);
    // The language buttons of the profile popups ask for the same names with the same colours, so
    // a change here belongs there too.
    account->langSpriteList = {
        authored(dir, accountInfoScript::kLangVi, Color::rgba8(218, 37, 29), Color::rgba8(255, 205, 0),
                 0.35f),
        authored(dir, "Lang-Eng", Color::rgba8(1, 33, 105), Color::rgba8(200, 16, 46), 0.35f)};
    return account;
}

// Unlike the popups, this page has no dimming and no back button, so it needs no picture folder.
// Only the password field is masked.
signinScript* buildSignIn(GameObject& screens) {
    GameObject* obj = mb::fill(screens, "SignIn");
    auto* signIn = obj->addComponent<signinScript>();
    GameObject* panel = mb::node(*obj, "Panel", {kContentX, 0}, {760, 560});
    panel->addComponent<ui::Image>()->setColor(kPanel);
    mb::text(*mb::node(*panel, "Title", {0, 210}, {660, 70}), translate(AccountTerms::kSignInTitle), 42,
             kText);
    signIn->account = inputField(*panel, "Account", {0, 100}, AccountTerms::kAccountHint, false);
    signIn->password = inputField(*panel, "Password", {0, 10}, AccountTerms::kPasswordHint, true);
    signIn->btnSignin = textButton(*panel, "BtnSignin", {0, -90}, {300, 84}, kConfirm, AccountTerms::kSignIn);
    signIn->btnForgetPassword = textButton(*panel, "BtnForgetPassword", {-170, -200}, {300, 64}, kQuiet,
                                           AccountTerms::kForgetPassword);
    signIn->btnRegister =
        textButton(*panel, "BtnRegister", {170, -200}, {300, 64}, kButton, AccountTerms::kRegister);
    return signIn;
}

popupCreatAccount* buildSignUp(GameObject& screens, const std::filesystem::path& dir) {
    GameObject* panel = popupPanel(screens, "PopupCreatAccount", {760, 620}, AccountTerms::kSignUpTitle);
    auto* popup = panel->parent()->addComponent<popupCreatAccount>();
    popup->phoneBody = inputField(*panel, "Phone", {0, 170}, AccountTerms::kPhoneHint, false);
    popup->mail = inputField(*panel, "Mail", {0, 90}, AccountTerms::kMailHint, false);
    popup->accountName = inputField(*panel, "AccountName", {0, 10}, AccountTerms::kNameHint, false);
    popup->password = inputField(*panel, "Password", {0, -70}, AccountTerms::kPasswordHint, true);
    popup->rePassword = inputField(*panel, "RePassword", {0, -150}, AccountTerms::kRePasswordHint, true);
    // Stands beside its field: the field ends at 460 / 2 = 230 and this button starts at 305 - 60
    // = 245.
    popup->btnShowPassword =
        textButton(*panel, "BtnShowPassword", {305, -70}, {120, 56}, kQuiet, AccountTerms::kShow);
    popup->btnShowRePassword =
        textButton(*panel, "BtnShowRePassword", {305, -150}, {120, 56}, kQuiet, AccountTerms::kShow);
    popup->btnConfirm =
        textButton(*panel, "BtnConfirm", {0, -245}, {260, 76}, kConfirm, AccountTerms::kConfirm);
    popup->btnBack = backButton(*panel, dir, {-320, 250});
    return popup;
}

popupConfirmOTP* buildConfirmOtp(GameObject& screens, const std::filesystem::path& dir) {
    GameObject* panel = popupPanel(screens, "PopupConfirmOTP", {760, 460}, AccountTerms::kOtpTitle);
    auto* popup = panel->parent()->addComponent<popupConfirmOTP>();
    popup->textContent = mb::text(*mb::node(*panel, "Content", {0, 110}, {600, 44}), "", 28, kText);
    popup->otpInputField = inputField(*panel, "Code", {0, 30}, AccountTerms::kCodeHint, false);
    popup->otpInputField->setContentType(ui::ContentType::IntegerNumber);
    popup->textTimer = mb::text(*mb::node(*panel, "Timer", {0, -50}, {300, 44}), "", 30, kText);
    popup->btnConfirm =
        textButton(*panel, "BtnConfirm", {-130, -150}, {220, 76}, kConfirm, AccountTerms::kConfirm);
    popup->btnResendOTP =
        textButton(*panel, "BtnResend", {130, -150}, {220, 76}, kQuiet, AccountTerms::kResend);
    popup->btnBack = backButton(*panel, dir, {-320, 170});
    return popup;
}

popupChangePassword* buildChangePassword(GameObject& screens, const std::filesystem::path& dir) {
    GameObject* panel = popupPanel(screens, "PopupChangePassword", {760, 520}, "");
    auto* popup = panel->parent()->addComponent<popupChangePassword>();
    // popupPanel adds the title before anything else, so child 0 is still the title here. It is
    // switched off because this popup has two headings of its own; a child added ahead of it would
    // be hidden instead.
    GameObject* title = panel->child(0);
    title->setActive(false);
    // The two headings are alternatives in the same place, so they would overlap if both were
    // shown.
    popup->FPText = mb::node(*panel, "FPText", {0, 210}, {560, 60});
    mb::text(*popup->FPText, translate(AccountTerms::kForgetTitle), 38, kText);
    popup->CPText = mb::node(*panel, "CPText", {0, 210}, {560, 60});
    mb::text(*popup->CPText, translate(AccountTerms::kChangeTitle), 38, kText);
    popup->account = inputField(*panel, "Account", {0, 110}, AccountTerms::kAccountHint, false);
    popup->newPass = inputField(*panel, "NewPass", {0, 30}, AccountTerms::kNewPasswordHint, true);
    popup->reNewPass = inputField(*panel, "ReNewPass", {0, -50}, AccountTerms::kRePasswordHint, true);
    popup->btnConfirm =
        textButton(*panel, "BtnConfirm", {0, -160}, {260, 76}, kConfirm, AccountTerms::kConfirm);
    popup->btnBack = backButton(*panel, dir, {-320, 200});
    return popup;
}

// A selection mark under a cell of `width`, hidden until chosen.
void markUnder(GameObject& cell, float width, float below) {
    // The distance is taken from the cell's centre. For the 90-high language button, 58 puts the
    // 10-high bar from 53 to 63, which is 8 under the button's edge at 45.
    GameObject* mark = mb::node(cell, "Selected", {0, -below}, {width, 10});
    mb::image(*mark, nullptr, kMark)->setRaycastTarget(false);
    mark->setActive(false);
}

// A language button: child 0 its mark, its own picture named after the language.
GameObject* languageButton(GameObject& panel, const char* name, float x, const engine::SpriteRef& picture) {
    GameObject* obj = mb::node(panel, name, {x, -140}, {90, 90});
    auto* image = mb::image(*obj, picture, kQuiet);
    obj->addComponent<ui::Button>()->setTargetGraphic(image);
    markUnder(*obj, 90, 58);
    return obj;
}

// One builder for two popups with the same layout but different scripts. Popup has to offer the
// fields filled here under these exact names, such as babyNameField, babyAge and goAvatarItem, or
// the instantiation does not compile.
template <class Popup>
Popup* buildProfilePopup(GameObject& screens, const std::filesystem::path& dir, const char* name,
                         const char* title) {
    GameObject* panel = popupPanel(screens, name, {760, 640}, title);
    auto* popup = panel->parent()->addComponent<Popup>();
    popup->babyNameField = inputField(*panel, "BabyName", {0, 190}, AccountTerms::kChildNameHint, false);
    GameObject* drop = mb::node(*panel, "BabyAge", {0, 110}, kFieldSize);
    auto* dropImage = mb::image(*drop, nullptr, kField);
    auto* years = drop->addComponent<ui::Dropdown>();
    years->setTargetGraphic(dropImage);
    years->setCaptionText(mb::text(*mb::fill(*drop, "Label"), "", 30, kText));
    popup->babyAge = years;

    popup->avatarList = {
        authored(dir, "avatar_1", Color::rgba8(255, 170, 60), Color::rgba8(255, 230, 180), 0.5f),
        authored(dir, "avatar_2", Color::rgba8(90, 170, 240), Color::rgba8(200, 230, 255), 0.5f)};
    GameObject* row = mb::node(*panel, "Avatars", {0, 5}, {600, 120});
    auto* layout = row->addComponent<ui::GridLayoutGroup>();
    layout->setCellSize({120, 120});
    layout->setSpacing({40, 0});
    // A single row: two avatars take 2 * 120 + 40 = 280 of its 600, and four would fill it
    // exactly.
    layout->setConstraint(ui::GridConstraint::FixedRowCount);
    layout->setConstraintCount(1);
    layout->setChildAlignment(ui::Alignment::MiddleCenter);
    popup->avaContainer = row;
    // The cell template: 0 the frame, 1 the picture, 2 the selection mark.
    GameObject* cell = mb::node(*panel, "AvatarItem", {0, 0}, {120, 120});
    // Alpha 0 keeps the cell's own image out of sight while it still serves as the button's target
    // graphic; what can be seen are the children below, which are no raycast targets.
    auto* cellImage = mb::image(*cell, nullptr, Color::rgba8(255, 255, 255, 0));
    cell->addComponent<ui::Button>()->setTargetGraphic(cellImage);
    cell->addComponent<createUserInfoAvatarScript>();
    // Frame, picture and mark must be made in this order, since the cell's parts are numbered by
    // it. The frame is 120 wide and the picture 108, so a border of 6 shows.
    mb::image(*mb::node(*cell, "Frame", {0, 0}, {120, 120}), nullptr, kQuiet)->setRaycastTarget(false);
    mb::image(*mb::node(*cell, "Picture", {0, 0}, {108, 108}), nullptr, kField)->setRaycastTarget(false);
    markUnder(*cell, 120, 72);
    cell->setActive(false);
    popup->goAvatarItem = cell;

    popup->btnVi = languageButton(*panel, "BtnVi", -80,
                                  authored(dir, accountInfoScript::kLangVi, Color::rgba8(218, 37, 29),
                                           Color::rgba8(255, 205, 0), 0.35f));
    popup->btnEng =
        languageButton(*panel, "BtnEng", 80,
                       authored(dir, "Lang-Eng", Color::rgba8(1, 33, 105), Color::rgba8(200, 16, 46), 0.35f));
    popup->btnConfirm =
        textButton(*panel, "BtnConfirm", {0, -255}, {260, 76}, kConfirm, AccountTerms::kConfirm);
    popup->btnBack = backButton(*panel, dir, {-320, 260});
    return popup;
}

} // namespace

AccountScreens buildAccountScreens(GameObject& screens, const std::filesystem::path& pictureDir) {
    // Has to come before the builders: they translate titles, hints and button texts as they go,
    // so terms added later would not reach those texts.
    addAccountTerms(localization());
    AccountScreens built;
    built.account = buildAccount(screens, pictureDir);
    built.signIn = buildSignIn(screens);
    auto* profile = buildProfilePopup<popupCreateUserInfo>(screens, pictureDir, "PopupCreateUserInfo",
                                                           AccountTerms::kProfileTitle);
    auto* forced = buildProfilePopup<popupForceCreateUserInfo>(
        screens, pictureDir, "PopupForceCreateUserInfo", AccountTerms::kFirstProfileTitle);
    // The braces are evaluated left to right, so the sign-up, code and password popups are created
    // here, after both profile popups, although the list names them first. The order of creation
    // under screens therefore differs from the order in views.
    built.views = {built.account,
                   built.signIn,
                   buildSignUp(screens, pictureDir),
                   buildConfirmOtp(screens, pictureDir),
                   buildChangePassword(screens, pictureDir),
                   profile,
                   forced};
    return built;
}

} // namespace kibo
