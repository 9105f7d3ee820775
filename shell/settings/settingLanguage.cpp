/*
 * Lets the user pick the learning language and keeps the look of the tab in step with it.
 * Initialize connects the taps and tints the controls for the current language. A tap stores the
 * language first, then changes the tints and finally refreshes the lesson map and the library,
 * which therefore see the new choice.
 */
#include "shell/settings/settingLanguage.h"

#include "engine/ui/Graphic.h"
#include "framework/core/LanguageScript.h"
#include "shell/menu/ChoseLessonScript.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/LibraryScript.h"
#include "shell/menu/MenuPrefs.h"
#include "shell/menu/ViewManager.h"
#include "shell/menu/homeScript.h"

namespace kibo {
namespace {

// Does nothing while there is no LanguageScript.
void setLanguage(Lang lang) {
    if (LanguageScript* language = LanguageScript::Instance()) language->SetAppLanguage(lang);
}

// The lesson map of the new language (the game library refreshes here too once the menu has one).
void setUpMap() {
    // Any view may be absent: the map needs both the home screen, for its lesson, and the map
    // view, while the library is refreshed independently of them.
    ViewManager* vm = ViewManager::Find();
    homeScript* home = vm ? vm->GetView<homeScript>() : nullptr;
    ChoseLessonScript* map = vm ? vm->GetView<ChoseLessonScript>() : nullptr;
    if (home && map) map->Setup(home->GetLesson());
    if (LibraryScript* library = vm ? vm->GetView<LibraryScript>() : nullptr) library->ReFresh();
}

// An unset reference or a button without an image is passed over.
void tint(const engine::Ref<engine::ui::Button>& button, engine::Color color) {
    engine::ui::Button* b = button.get();
    if (auto* image = b ? b->gameObject()->getComponent<engine::ui::Image>() : nullptr)
        image->setColor(color);
}

} // namespace

void settingLanguage::Initialize() {
    // Initialize can run again to refresh the look; the flag keeps a second run from connecting
    // each tap twice.
    if (!connected_) {
        connected_ = true;
        connectClick(btnEng, this, &settingLanguage::OnEngbtnClick);
        connectClick(imgEng, this, &settingLanguage::OnEngbtnClick);
        connectClick(btnVNM, this, &settingLanguage::OnVNMbtnClick);
        connectClick(imgVNM, this, &settingLanguage::OnVNMbtnClick);
    }
    if (learningLanguage() == Lang::VI)
        OnSelectVNM();
    else
        OnSelectENG();
}

void settingLanguage::Hide() {
    settingView::Hide();
}

void settingLanguage::Show() {
    showWithBars();
}

// Sets all four tints each time, so the former choice is always dimmed again.
void settingLanguage::look(bool vietnamese) {
    const engine::Color vi = vietnamese ? kChosenColor : kOtherColor;
    const engine::Color eng = vietnamese ? kOtherColor : kChosenColor;
    tint(btnVNM, vi);
    tint(imgVNM, vi);
    tint(btnEng, eng);
    tint(imgEng, eng);
}

void settingLanguage::OnSelectVNM() {
    look(true);
}

void settingLanguage::OnSelectENG() {
    look(false);
}

void settingLanguage::OnEngbtnClick() {
    setLanguage(Lang::ENG);
    OnSelectENG();
    setUpMap();
}

void settingLanguage::OnVNMbtnClick() {
    setLanguage(Lang::VI);
    OnSelectVNM();
    setUpMap();
}

void settingLanguage::remapReferences(const engine::Remap& r) {
    r(btnEng);
    r(btnVNM);
    r(imgEng);
    r(imgVNM);
}

} // namespace kibo
