/*
 * Runs the settings screen: a bar of buttons that switches tabs or starts an action, with a
 * highlight and a sliding pointer marking the current one. Initialize sets up the tabs and picks
 * the first by sign-in, and the pointer is placed later, when the object is enabled. Sharing,
 * rating and resetting are handed to the parent gate as callbacks, so their work does not run in
 * the click handler itself. `currentButton` links these paths and has to match the tab on show.
 */
#include "shell/settings/settingScript.h"

#include "engine/core/Log.h"
#include "engine/platform/AppControl.h"
#include "engine/platform/ShareSheet.h"
#include "engine/tween/Tween.h"
#include "framework/content/AssetBundleManager.h"
#include "framework/core/PrefsExtra.h"
#include "framework/core/Services.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/MenuPrefs.h"
#include "shell/server/KiboAPI.h"
#include "shell/server/ServerSettings.h"
#include "shell/settings/GatedActions.h"
#include "shell/settings/settingLanguage.h"
#include "shell/settings/settingSound.h"
#include "shell/settings/settingSupport.h"

namespace kibo {
namespace {

// Child 1 is the highlight by the layout of the bar buttons. A null button is ignored, which
// covers the time before any button is current.
void setHighlight(engine::GameObject* button, bool on) {
    if (engine::GameObject* highlight = button ? button->child(1) : nullptr) highlight->setActive(on);
}

} // namespace

void settingScript::connect(const engine::Ref<engine::GameObject>& button, void (settingScript::*handler)()) {
    if (engine::GameObject* b = button.get())
        connectClick(b->getComponent<engine::ui::Button>(), this, handler);
}

void settingScript::Initialize() {
    if (!connected_) {
        connected_ = true;
        connect(btnLanguage, &settingScript::OnLanguageButtonClick);
        connect(btnSound, &settingScript::OnSoundButtonClick);
        connect(btnSupport, &settingScript::OnSupportButtonClick);
        connect(btnShare, &settingScript::OnShareButtonClick);
        connect(btnRate, &settingScript::OnRateButtonClick);
        connect(btnReset, &settingScript::Restart);
    }
    // Each tab is initialized and then hidden, so that only the one shown below stays visible.
    for (const auto& tab : settingViews)
        if (settingView* t = tab.get()) {
            t->Initialize();
            t->Hide();
        }
    // Signed-in users get no language button and start on the sound tab. `currentButton` is only
    // recorded here; its highlight and the pointer follow in placePointer.
    const bool signedIn = isSignedIn();
    if (engine::GameObject* language = btnLanguage.get()) language->setActive(!signedIn);
    if (signedIn) {
        ShowSetting<settingSound>(false);
        currentButton = btnSound;
    } else {
        ShowSetting<settingLanguage>(false);
        currentButton = btnLanguage;
    }
}

void settingScript::Show() {
    View::Show();
    setMenuBar(true);
}

void settingScript::Hide() {
    View::Hide();
    setMenuBar(false);
}

// Before Initialize has chosen a button there is nothing to point at, so no routine starts.
void settingScript::onEnable() {
    if (currentButton) startRoutine(placePointer());
}

// Waits for the end of the frame before reading the button's position, then jumps there without a
// slide.
engine::Routine settingScript::placePointer() {
    co_await engine::endOfFrame();
    MoveSettingBarPointer(currentButton.get(), true);
}

// With `isTele` the pointer jumps, otherwise it slides; only its height follows the button.
void settingScript::MoveSettingBarPointer(engine::GameObject* button, bool isTele) {
    if (!button) return;
    // The old highlight goes off before the new one comes on. In the reverse order, choosing the
    // current button again would leave it dark.
    setHighlight(currentButton.get(), false);
    setHighlight(button, true);
    if (engine::GameObject* pointer = Pointer.get()) {
        const float y = button->transform().position().y;
        // Ends a slide still under way, which would otherwise keep pulling the pointer to the
        // earlier button.
        slide_.kill();
        if (isTele)
            pointer->transform().setPosition({pointer->transform().position().x, y, 0});
        else
            slide_ = engine::tween::moveY(pointer, y, kPointerSlideSeconds);
    }
    currentButton = button;
}

void settingScript::OnLanguageButtonClick() {
    ShowSetting<settingLanguage>(false);
    MoveSettingBarPointer(btnLanguage.get(), false);
}

void settingScript::OnSoundButtonClick() {
    ShowSetting<settingSound>(false);
    MoveSettingBarPointer(btnSound.get(), false);
}

void settingScript::OnSupportButtonClick() {
    ShowSetting<settingSupport>(false);
    MoveSettingBarPointer(btnSupport.get(), false);
}

// Applies the same rule as Initialize, but slides the pointer; the share and rate actions end with
// it.
void settingScript::showTabOfSignIn() {
    if (isSignedIn()) {
        ShowSetting<settingSound>(false);
        MoveSettingBarPointer(btnSound.get(), false);
    } else {
        ShowSetting<settingLanguage>(false);
        MoveSettingBarPointer(btnLanguage.get(), false);
    }
}

// The link is appended directly, so any space before it has to be part of the text constants.
std::string settingScript::shareText() {
    return std::string(deviceInfo().isVietnamese() ? kShareTextVi : kShareTextOther) +
           serverSettings().shareStoreLink;
}

void settingScript::OnShareButtonClick() {
    afterParentGate(*this, [this] {
        ShowSetting<settingSound>(false);
        if (engine::ShareSheet* sheet = shareSheet())
            sheet->share(deviceInfo().isVietnamese() ? kShareSubjectVi : kShareSubjectOther, shareText());
        showTabOfSignIn();
    });
}

void settingScript::OnRateButtonClick() {
    afterParentGate(*this, [this] {
        openLink(serverSettings().rateStoreLink);
        showTabOfSignIn();
    });
}

void settingScript::Restart() {
    // The stored data is deleted before the relaunch, so the new start does not find it. The
    // callback captures nothing and thus does not depend on this screen still being there.
    afterParentGate(*this, [] {
        engine::Log::info("reset: deleting the content bundles, the preferences and the sign-in");
        AssetBundleManager::Instance()->DeleteBundle();
        prefs().deleteAll();
        KiboAPI::DeleteSecretKey();
        // The desktop starts its own program again; the app only quits where that fails.
        if (engine::AppControl* app = appControl()) app->relaunch();
    });
}

// Includes `currentButton` and `currView`, so that a cloned screen tracks its own buttons and tabs
// and not those of its source.
void settingScript::remapReferences(const engine::Remap& r) {
    r(btnLanguage);
    r(btnSound);
    r(btnSupport);
    r(btnShare);
    r(btnRate);
    r(btnReset);
    r(Pointer);
    r(currentButton);
    r(settingViews);
    r(currView);
}

} // namespace kibo
