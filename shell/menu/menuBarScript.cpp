/*
 * Connects the bar's buttons to screens and keeps one of them highlighted. A press first asks the
 * view manager for the screen, leaving the back history alone, then moves the highlight and the
 * pointer. currentButton links successive presses: the button it names is dimmed before the new
 * one is lit and recorded. The sign-in status, read at start and again on each login or logout
 * event, sets the account button's look and decides which screen it opens.
 */
#include "shell/menu/menuBarScript.h"

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/core/EventManager.h"
#include "framework/core/PrefsExtra.h"
#include "framework/core/Services.h"
#include "shell/menu/ViewManager.h"
#include "shell/menu/homeScript.h"
#include "shell/server/KiboAPI.h"

namespace kibo {
namespace {

// Null when the button, its first child or the text component is absent; callers then skip the
// label.
engine::ui::Text* labelOf(engine::GameObject* button) {
    engine::GameObject* label = button ? button->child(0) : nullptr;
    return label ? label->getComponent<engine::ui::Text>() : nullptr;
}

// Changes only the sprite, not whether the picture is shown, so an account update leaves the
// highlight as it is.
void setPicture(engine::GameObject* button, int child, const engine::SpriteRef& sprite) {
    engine::GameObject* picture = button ? button->child(child) : nullptr;
    if (auto* image = picture ? picture->getComponent<engine::ui::Image>() : nullptr)
        image->setSprite(sprite);
}

// Children 1 and 2 are switched to opposite states, so one picture shows at a time.
void setLook(engine::GameObject* button, bool highlighted, engine::Color labelColor) {
    if (!button) return;
    if (engine::GameObject* on = button->child(1)) on->setActive(highlighted);
    if (engine::GameObject* off = button->child(2)) off->setActive(!highlighted);
    if (auto* label = labelOf(button)) label->setColor(labelColor);
}

} // namespace

menuBarScript* menuBarScript::Find() {
    ViewManager* vm = ViewManager::Find();
    engine::GameObject* bar = vm ? vm->menuBar.get() : nullptr;
    return bar ? bar->getComponent<menuBarScript>() : nullptr;
}

// The handler is a member pointer, so one lambda serves all five buttons. A button without a
// Button component is left unconnected.
void menuBarScript::connect(const engine::Ref<engine::GameObject>& button, void (menuBarScript::*handler)()) {
    auto* b = button ? button->getComponent<engine::ui::Button>() : nullptr;
    if (!b) return;
    engine::Ref<menuBarScript> self(this);
    b->onClick().add([self, handler] {
        if (menuBarScript* bar = self.get()) (bar->*handler)();
    });
}

void menuBarScript::start() {
    // Gives the first highlight a button to dim: pressing Library first turns Home off. No look is
    // applied here.
    currentButton = btnHome;
    connect(btnHome, &menuBarScript::OnHomeButtonClick);
    connect(btnLibrary, &menuBarScript::OnLibraryButtonClick);
    connect(btnMoreApps, &menuBarScript::OnMoreAppsButtonClick);
    connect(btnSettings, &menuBarScript::OnSettingsButtonClick);
    connect(btnAccount, &menuBarScript::OnAccountButtonClick);
    // Called once directly, since the event covers only later changes.
    CheckLogin();
    if (auto* events = EventManager::Instance()) events->LoginLogoutEvent.add([this] { CheckLogin(); }, this);
}

void menuBarScript::showScreen(const engine::Ref<View>& view) {
    if (ViewManager* vm = ViewManager::Find()) vm->showIfCurrent(view.get(), false);
}

void menuBarScript::OnHomeButtonClick() {
    // Home is found by its type among the registered views, so the bar needs no reference to it.
    if (ViewManager* vm = ViewManager::Find()) vm->Show<homeScript>(false);
    followLater(btnHome);
}

void menuBarScript::OnLibraryButtonClick() {
    showScreen(libraryView);
    followLater(btnLibrary);
}

void menuBarScript::OnMoreAppsButtonClick() {
    showScreen(moreAppsView);
    followLater(btnMoreApps);
}

void menuBarScript::OnSettingsButtonClick() {
    showScreen(settingsView);
    followLater(btnSettings);
}

void menuBarScript::OnAccountButtonClick() {
    // Only status 1 opens the account screen; any other value leads to sign-in.
    showScreen(status == 1 ? accountView : signInView);
    MoveMenuBarPointer(btnAccount.get());
}

void menuBarScript::CheckLogin() {
    engine::Preferences& store = prefs();
    if (store.hasKey(KiboAPI::PLAYER_SIGN_IN_STATUS))
        status = store.getInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 0);
    else
        status = 0;
    engine::GameObject* account = btnAccount.get();
    // Stays null for a status other than 0 or 1, and the label and pictures then keep their
    // previous look.
    const char* term = nullptr;
    if (status == 1) {
        term = kTermAccount;
        setPicture(account, 2, accountDeActive);
        setPicture(account, 1, accountActive);
    } else if (status == 0) {
        term = kTermSignIn;
        setPicture(account, 2, signInDeActive);
        setPicture(account, 1, signInActive);
    }
    if (term)
        if (auto* label = labelOf(account)) label->setText(translate(term));
}

// The old button is dimmed before the new one is lit, so pressing the highlighted button again
// leaves it lit.
void menuBarScript::highlight(engine::GameObject* button) {
    if (engine::GameObject* previous = currentButton.get()) setLook(previous, false, deactiveTextColor);
    setLook(button, true, activeTextColor);
    currentButton = button;
}

void menuBarScript::MoveMenuBarPointer(engine::GameObject* button) {
    if (!button) return;
    highlight(button);
    // Only the height is animated. Without a pointer the highlight still changes.
    if (Pointer) engine::tween::moveY(Pointer.get(), button->transform().position().y, kPointerSlideSeconds);
}

void menuBarScript::TeleCusor(engine::GameObject* button) {
    if (!button) return;
    highlight(button);
    // Keeps the pointer's x, takes the button's y and sets z to 0.
    if (engine::GameObject* p = Pointer.get())
        p->transform().setPosition({p->transform().position().x, button->transform().position().y, 0});
}

// The Ref is taken by value because the routine outlives the caller's argument. If it resolves to
// null by the end of the frame, the move is skipped.
engine::Routine menuBarScript::MoveCusorViaDo(engine::Ref<engine::GameObject> button) {
    co_await engine::endOfFrame();
    MoveMenuBarPointer(button.get());
}

void menuBarScript::MoveCursor(bool isUsingDo, engine::GameObject* button) {
    if (isUsingDo)
        followLater(button);
    else
        TeleCusor(button);
}

// Called after the screen switch, because showing or hiding a screen can turn the bar on or off,
// as home does, and that decides the branch below.
void menuBarScript::followLater(const engine::Ref<engine::GameObject>& button) {
    // A hidden bar hosts no routine; its highlight is set at once so it is right when the bar shows again.
    if (isActiveAndEnabled())
        startRoutine(MoveCusorViaDo(button));
    else
        MoveMenuBarPointer(button.get());
}

void menuBarScript::remapReferences(const engine::Remap& r) {
    r(Pointer);
    r(btnHome);
    r(btnLibrary);
    r(btnMoreApps);
    r(btnSettings);
    r(btnAccount);
    // Runtime state, but remapped with the rest so that a cloned bar dims its own button and not
    // the source's.
    r(currentButton);
    r(libraryView);
    r(moreAppsView);
    r(settingsView);
    r(accountView);
    r(signInView);
}

} // namespace kibo
