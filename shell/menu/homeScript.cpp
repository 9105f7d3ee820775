/*
 * Turns the age drop-down and the home buttons into stored preferences, a lesson choice and screen
 * changes. The stored age and the learning language select one of eight lesson sets, looked up
 * afresh on each GetLesson call, so playing a lesson and filling the map follow the latest age. A
 * change of age is therefore stored before the map and the album are refreshed. Two flags guard
 * against repeated taps: one for the wait before the map, one for the hand-over to the game scene.
 */
#include "shell/menu/homeScript.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/core/PrefsExtra.h"
#include "framework/core/Services.h"
#include "framework/lesson/KiboGameManager.h"
#include "shell/menu/ChoseLessonScript.h"
#include "shell/menu/MenuPrefs.h"
#include "shell/menu/OtherAppDataStorer.h"
#include "shell/menu/ViewManager.h"
#include "shell/server/KiboAPI.h"

namespace kibo {
namespace {

// The age of drop-down item `index`: items 1 to 3 are ages 4 to 6, any other item age 3.
int ageOfItem(int index) {
    return index >= 1 && index <= 3 ? index + 3 : 3;
}

} // namespace

void homeScript::awake() {
    // The handlers hold a Ref and check it on each call, so an event arriving after this screen is
    // gone does nothing.
    engine::Ref<homeScript> self(this);
    if (auto* d = dropDown.get())
        d->onValueChanged().add([self](int index) {
            if (auto* home = self.get()) home->OnValueChange(index);
        });
    if (auto* b = btnPlayTheGame.get())
        b->onClick().add([self] {
            if (auto* home = self.get()) home->OnPlayClick();
        });
    if (auto* b = btnLibStiker.get())
        b->onClick().add([self] {
            if (auto* home = self.get()) home->OnLibStikerClick();
        });
}

void homeScript::Initialize() {
    InitDropDown();
}

void homeScript::Show() {
    View::Show();
    setMenuBar(true);
}

void homeScript::Hide() {
    View::Hide();
    setMenuBar(false);
}

// Returns a reference, so the fallback set is static and outlives the call.
const KiboLessonInfo& homeScript::GetLesson() const {
    static const KiboLessonInfo kEmpty;
    const LessonSetChoice choice = lessonSetFor(storedAge(), learningLanguage());
    const std::shared_ptr<const KiboLessonInfo>* sets[2][4] = {
        {&lessonsEng3, &lessonsEng4, &lessonsEng5, &lessonsEng6},
        {&lessonsVi3, &lessonsVi4, &lessonsVi5, &lessonsVi6}};
    // The column is age minus 3, so choice.age must lie in 3 to 6. Vietnamese at age 5 gives
    // sets[1][2], which is lessonsVi5.
    const auto& set = *sets[choice.vietnamese ? 1 : 0][choice.age - 3];
    return set ? *set : kEmpty;
}

void homeScript::PlayGame(int num) {
    if (handedOver_) return;
    const KiboLessonInfo& set = GetLesson();
    if (num < 0 || num >= static_cast<int>(set.lessonList.size())) {
        engine::Log::error("homeScript: no lesson " + std::to_string(num) + " in the current set");
        return;
    }
    KiboGameManager* gm = KiboGameManager::Instance();
    if (!gm) return;
    // Set only after the checks, so a bad number or an absent game manager does not block a later
    // attempt.
    handedOver_ = true;
    gm->SetLesson(set.lessonList[num]);
    // Both library flags are cleared before the scene loads, so a lesson started here does not
    // return to the library.
    gm->isCallFromLibraryView = false;
    gm->isBackToLibrary = false;
    world()->loadScene(kGameSceneName);
}

void homeScript::OnPlayClick() {
    if (playPending_ || !isActiveAndEnabled()) return;
    playPending_ = true;
    startRoutine(OpenMapAfterWait());
}

// Hiding home during the wait ends this routine, and onDisable then clears playPending_, so Play
// works again later.
engine::Routine homeScript::OpenMapAfterWait() {
    co_await engine::wait(kPlayDelaySeconds);
    // Shown once this routine has ended, since hiding home ends the routines it hosts.
    world()->post(this, [this] {
        // Cleared here too: without a manager home stays enabled, onDisable does not run, and Play
        // would stay blocked.
        playPending_ = false;
        if (ViewManager* vm = ViewManager::Find()) vm->Show<ChoseLessonScript>(true);
    });
}

void homeScript::OnLibStikerClick() {
    if (ViewManager* vm = ViewManager::Find()) vm->showIfCurrent(stickerAlbumView.get(), true);
}

void homeScript::InitDropDown() {
    engine::ui::Dropdown* d = dropDown.get();
    if (!d) return;
    std::vector<std::string> texts;
    for (const auto& term : dropdownItemNameList)
        texts.push_back(translate(term));
    // Read before the options are cleared; it remains the selection when the stored age is
    // negative.
    int item = d->value();
    d->clearOptions();
    d->addOptions(texts);
    const int age = storedAge();
    if (age >= 6)
        item = 3;
    else if (age == 5)
        item = 2;
    else if (age == 4)
        item = 1;
    else if (age >= 0)
        item = 0;
    // A notification would run OnValueChange and rewrite the age: a stored 8 selects item 3, which
    // would then be saved as 6.
    d->setValueWithoutNotify(item);
    d->refreshShownValue();
}

void homeScript::OnValueChange(int index) {
    if (auto* storer = OtherAppDataStorer::Instance()) {
        storer->stikers.clear();
        storer->stikerCount = 0;
    }
    // Read before the new age is stored; afterwards the two would be equal and the change flag
    // always false.
    const int previous = storedAge();
    const int age = ageOfItem(index);
    engine::Preferences& store = prefs();
    store.setInt(KiboAPI::AGE, age);
    PrefsExtra::SetBool(KiboAPI::ISAGECHANGE, age != previous);

    ViewManager* vm = ViewManager::Find();
    const SubAccountInfo* profile = vm ? vm->GetView<SubAccountInfo>() : nullptr;
    // When the age matches the sub-account's, its map position and last lesson are restored.
    // Otherwise, or with no profile, both keys are deleted so the place kept for another age is
    // not reused.
    if (profile && age == profile->subAccountAge()) {
        store.setFloat(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS,
                       profile->subAccountScreenPos());
        store.setString(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN, profile->subAccountLastLessonClick());
    } else {
        store.deleteKey(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS);
        store.deleteKey(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN);
    }
    // Must follow the store above, because GetLesson reads the stored age.
    if (ChoseLessonScript* map = vm ? vm->GetView<ChoseLessonScript>() : nullptr) map->Setup(GetLesson());
    if (View* album = stickerAlbumView.get()) album->Initialize();
}

void homeScript::remapReferences(const engine::Remap& r) {
    r(btnPlayTheGame);
    r(btnLibStiker);
    r(dropDown);
    r(stickerAlbumView);
}

} // namespace kibo
