/*
 * Holds the learning language choice in index, shows it by tinting two images, and applies it on
 * Next. Next first lets the language take effect, through the settings tab or the fallback here,
 * then refreshes home's drop-down, shows home and tells the menu bar.
 */
#include "shell/firstrun/SelectLangScript.h"

#include "framework/core/LanguageScript.h"
#include "shell/firstrun/LearningLanguageTab.h"
#include "shell/menu/ChoseLessonScript.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/ViewManager.h"
#include "shell/menu/homeScript.h"
#include "shell/menu/menuBarScript.h"

namespace kibo {
namespace {

// What the language tab does, for a scene without one: store the language and rebuild the map.
void applyLearningLanguage(Lang lang) {
    if (LanguageScript* language = LanguageScript::Instance()) language->SetAppLanguage(lang);
    ViewManager* vm = ViewManager::Find();
    homeScript* home = vm ? vm->GetView<homeScript>() : nullptr;
    ChoseLessonScript* map = vm ? vm->GetView<ChoseLessonScript>() : nullptr;
    // Home's lesson is read after the language change. If either view is missing, the map is left
    // alone and the language change above still stands.
    if (home && map) map->Setup(home->GetLesson());
}

} // namespace

void SelectLangScript::awake() {
    connectClick(btnEng, this, &SelectLangScript::OnBtnEngClick);
    connectClick(btnVi, this, &SelectLangScript::OnBtnViClick);
    connectClick(btnNext, this, &SelectLangScript::OnBtnNextClick);
}

void SelectLangScript::Initialize() {
    // Preselects English, so Next has a choice to apply without a tap on either language.
    OnBtnEngClick();
}

void SelectLangScript::Show() {
    View::Show();
    setMenuBar(false);
}

void SelectLangScript::Hide() {
    View::Hide();
    setMenuBar(false);
}

void SelectLangScript::choose(int choice) {
    index = choice;
    if (auto* eng = imgEng.get()) eng->setColor(choice == 0 ? kChosenColor : kOtherColor);
    if (auto* vi = ImgVi.get()) vi->setColor(choice == 1 ? kChosenColor : kOtherColor);
}

void SelectLangScript::OnBtnEngClick() {
    choose(0);
}

void SelectLangScript::OnBtnViClick() {
    choose(1);
}

void SelectLangScript::OnBtnNextClick() {
    // The cast gives null both for an unset reference and for a component that is no
    // LearningLanguageTab; either way the fallback applies the choice. An index other than 1
    // counts as English.
    auto* tab = dynamic_cast<LearningLanguageTab*>(settingLangScr.get());
    if (tab && index == 1)
        tab->OnVNMbtnClick();
    else if (tab)
        tab->OnEngbtnClick();
    else
        applyLearningLanguage(index == 1 ? Lang::VI : Lang::ENG);
    ViewManager* vm = ViewManager::Find();
    if (!vm) return;
    // Home's drop-down was filled before the age picker stored the age.
    if (homeScript* home = vm->GetView<homeScript>()) home->InitDropDown();
    vm->Show<homeScript>(false);
    if (menuBarScript* bar = menuBarScript::Find()) bar->OnHomeButtonClick();
}

void SelectLangScript::remapReferences(const engine::Remap& r) {
    r(settingLangScr);
    r(imgEng);
    r(ImgVi);
    r(btnEng);
    r(btnVi);
    r(btnNext);
}

} // namespace kibo
