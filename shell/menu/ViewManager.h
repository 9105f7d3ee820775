// The menu scene's screen switcher: one screen at a time, a history for the back buttons, and the choice of
// the first screen when the scene loads (first run, or the screen a lesson came from).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"
#include "shell/menu/View.h"

namespace kibo {

class ViewManager;

// The lesson reward run on return from a map lesson (the isPlayRewardMedal route); it ends on the lesson map
// or leaves home on screen. Set with ViewManager::setRewardStep.
using RewardStep = std::function<void(ViewManager&)>;

class ViewManager : public engine::Cloneable<ViewManager, Singleton<ViewManager>> {
public:
    // The screen shown first: home.
    engine::Ref<View> startingView;
    // The screen shown while a signed-in child's medal is created.
    engine::Ref<View> rewardMedalView;
    // The game library.
    engine::Ref<View> libView;
    // The curriculum list of the library.
    engine::Ref<View> subLibView;
    // The first-run age picker.
    engine::Ref<View> choseAgeView;
    // The lesson map.
    engine::Ref<View> levelSelectView;
    // Every screen of the menu scene, in the scene's order.
    std::vector<engine::Ref<View>> views;
    // The screen shown now; empty until the first Show.
    engine::Ref<View> currView;
    // The menu bar (carrying menuBarScript); screens switch it on or off.
    engine::Ref<engine::GameObject> menuBar;
    // The settings screen's tab bar.
    engine::Ref<engine::GameObject> settingBar;
    // Screens to return to, top last; empty when the scene loads.
    std::vector<engine::Ref<View>> history;

    // The menu scene's manager, or null outside the menu scene (never makes one).
    static ViewManager* Find();

    // Hide the current screen (pushing it when `remember`), then show `view` and make it current.
    void Show(View* view, bool remember);
    // For each registered view of type T, in order, and only while a screen is current: push the current one
    // when `remember`, hide it, show the view and make it current.
    template <class T> void Show(bool remember) {
        for (const auto& v : views)
            if (T* t = dynamic_cast<T*>(v.get())) showIfCurrent(t, remember);
    }
    // Show `view` as Show<T> shows each view of its type (nothing while no screen is current).
    void showIfCurrent(View* view, bool remember);
    // The first registered view of type T (a screen class or an interface such as SubAccountInfo), or null.
    template <class T> T* GetView() const {
        for (const auto& v : views)
            if (T* t = dynamic_cast<T*>(v.get())) return t;
        return nullptr;
    }
    // Pop the history and show its top without remembering; an empty history does nothing.
    void ShowLastView();
    // Build every screen and route: first run, or the return flags of the lesson runner.
    void InitAllViews();

    // Replace the lesson reward step (the default is runRewardStep: the sticker or medal, then the star).
    static void setRewardStep(RewardStep step);
    // The reward step in use.
    static const RewardStep& rewardStep();

    // Becomes the scene's instance.
    void awake() override;
    // InitAllViews, then the menu music.
    void start() override;
    void remapReferences(const engine::Remap& r) override;

    // Seconds a newly shown screen takes no press.
    static constexpr double kSettleSeconds = 0.5;
    // Whether the screen showing has settled in and takes presses.
    bool takesPresses() const;

private:
    void route();
    double inputOpensAt_ = 0;
};

} // namespace kibo
