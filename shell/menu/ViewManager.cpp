/*
 * Switches between the menu's screens: Show() hides the current one, may put it in a history, and
 * brings up the next; ShowLastView() walks that history back. At the start the views in the list
 * are built, the starting view appears, and then either the first-run age picker or a way back
 * from a lesson takes over. That way back is read from flags in KiboGameManager, each cleared when
 * its branch is taken.
 */
#include "shell/menu/ViewManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "framework/core/PrefKeys.h"
#include "framework/core/PrefsExtra.h"
#include "framework/lesson/KiboGameManager.h"
#include "framework/sound/SoundManager.h"
#include "shell/firstrun/popupStack.h"
#include "shell/menu/OtherAppDataStorer.h"
#include "shell/menu/menuBarScript.h"
#include "shell/rewards/RewardStep.h"

namespace kibo {
namespace {

RewardStep& rewardStepSlot() {
    // Made on first use, so a step can be set before any manager exists.
    static RewardStep step = runRewardStep;
    return step;
}

} // namespace

ViewManager* ViewManager::Find() {
    if (Exists()) return Instance();
    engine::World* w = engine::World::current();
    return w && w->findObjectOfType<ViewManager>() ? Instance() : nullptr;
}

void ViewManager::setRewardStep(RewardStep step) {
    rewardStepSlot() = step ? std::move(step) : RewardStep(runRewardStep);
}

const RewardStep& ViewManager::rewardStep() {
    return rewardStepSlot();
}

void ViewManager::awake() {
    Reset();
    Instance();
}

void ViewManager::start() {
    // A screen takes no press while it settles in: a double tap on one screen's button never reaches the
    // next screen's button in its place.
    world()->system<engine::InputSystem>().addInterceptor(
        this, [this](engine::PointerPhase phase, engine::Vec2) {
            // Only a new press is held back; the move or release of one begun before the change
            // still goes through.
            return phase == engine::PointerPhase::Down && !takesPresses();
        });
    InitAllViews();
    SoundManager::Instance()->PlayBGMMusic();
}

void ViewManager::Show(View* view, bool remember) {
    if (!view) return;
    if (View* current = currView.get()) {
        // What is remembered is the screen being left. With none current, as at the first call,
        // the history stays empty.
        if (remember) history.emplace_back(current);
        // Hiding comes first because both screens may switch the menu bar, and the new screen must
        // have the last word.
        current->Hide();
    }
    view->Show();
    currView = view;
    if (engine::World* w = world()) inputOpensAt_ = w->time() + kSettleSeconds;
}

bool ViewManager::takesPresses() const {
    const engine::World* w = world();
    return !w || w->time() >= inputOpensAt_;
}

void ViewManager::showIfCurrent(View* view, bool remember) {
    if (view && currView) Show(view, remember);
}

void ViewManager::ShowLastView() {
    // Entries whose view is gone are dropped until a living one turns up; if none does, the
    // current screen stays. Showing it with false keeps the screen being left out of the history,
    // which would otherwise bounce between the two.
    while (!history.empty()) {
        engine::Ref<View> top = history.back();
        history.pop_back();
        if (top) {
            Show(top.get(), false);
            return;
        }
    }
}

void ViewManager::InitAllViews() {
    for (const auto& v : views)
        if (View* view = v.get()) {
            // The view is on while its content is built, then off again. These calls bypass
            // Show(View*, bool), so the history and currView do not change.
            view->Show();
            view->Initialize();
            view->Hide();
        }
    menuBarScript* bar = menuBar ? menuBar->getComponent<menuBarScript>() : nullptr;
    if (View* start = startingView.get()) {
        Show(start, true);
        if (bar) bar->MoveCursor(true, bar->btnHome.get());
    }
    engine::Preferences& store = prefs();
    if (!store.hasKey(PrefKeys::FIRST_TIME_OPEN_APP)) {
        // The starting view is not remembered, so ShowLastView() cannot leave the age picker for
        // it.
        Show(choseAgeView.get(), false);
        if (popupStack* popups = popupStack::Instance()) {
            popups->isFirstTimeOpenApp = true;
            if (OtherAppDataStorer::Instance()->isOpenFirstPopup)
                if (engine::GameObject* popup = popups->goFirstOpenAppPopup.get()) popup->setActive(true);
        }
        // Only the key's presence is tested above, so writing 0 is enough to make later starts go
        // on to route().
        store.setInt(PrefKeys::FIRST_TIME_OPEN_APP, 0);
        return;
    }
    route();
}

void ViewManager::route() {
    KiboGameManager* gm = KiboGameManager::Instance();
    if (!gm) return;
    menuBarScript* bar = menuBar ? menuBar->getComponent<menuBarScript>() : nullptr;
    // The order is the priority when several flags are on. Only the branch taken clears its flag,
    // so that the same way back is not followed again at the next menu start.
    if (gm->isPlayRewardMedal) {
        gm->isPlayRewardMedal = false;
        if (const RewardStep& step = rewardStep()) step(*this);
    } else if (gm->isBackToLibrary) {
        gm->isBackToLibrary = false;
        Show(libView.get(), false);
        if (bar) bar->OnLibraryButtonClick();
        if (View* lib = libView.get()) lib->LoadState();
    } else if (gm->isBackToLevelSelection) {
        gm->isBackToLevelSelection = false;
        // Remembered, unlike the library routes, so going back from the level selection leads to
        // the starting view.
        Show(levelSelectView.get(), true);
    } else if (gm->isCallFromSubLibraryView) {
        if (bar) bar->MoveMenuBarPointer(bar->btnLibrary.get());
        gm->isCallFromSubLibraryView = false;
        showIfCurrent(subLibView.get(), false);
        // The library is not shown here, but its state is restored as well, ready for when the
        // child leaves the list.
        if (View* lib = libView.get()) lib->LoadState();
        if (View* sub = subLibView.get()) sub->LoadState();
    }
}

void ViewManager::remapReferences(const engine::Remap& r) {
    r(startingView);
    r(rewardMedalView);
    r(libView);
    r(subLibView);
    r(choseAgeView);
    r(levelSelectView);
    r(views);
    r(currView);
    r(menuBar);
    r(settingBar);
    r(history);
}

} // namespace kibo
