// The settings screen: a bar of tab buttons with a pointer, the language, sound and support tabs, and the
// bar's share, rate and reset buttons behind the parent gate.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "shell/menu/View.h"
#include "shell/settings/settingView.h"

namespace kibo {

class settingScript : public engine::Cloneable<settingScript, View>, public AccountFollower {
public:
    // Seconds the pointer takes to slide to a button.
    static constexpr float kPointerSlideSeconds = 0.2f;
    // The share sheet's subject and text (the store link follows the text) on a Vietnamese device and on any
    // other.
    static constexpr const char* kShareSubjectVi = "VI";
    static constexpr const char* kShareTextVi =
        "Ứng dụng Kibo được xây dựng theo giáo trình của bộ giáo dục Việt Nam, có nhiều bài học, trò chơi "
        "rất "
        "hay giúp bé phát triển khả năng ghi nhớ, quan sát, suy luận, ngôn ngữ và tư duy toán học. Nhấn vào "
        "link này để tải ứng dụng và học thử miễn phí nhé: ";
    static constexpr const char* kShareSubjectOther = "ENG";
    static constexpr const char* kShareTextOther =
        "Kibo application is built based on the curriculum of the Vietnamese Ministry of Education, with "
        "many "
        "exciting lessons and learning games, helping kids to develop memory, observation, logic, language "
        "and "
        "mathematical thinking. Click this link to install the app and learn for free: ";

    // The bar's buttons (each carries a button; child 1 is its highlight).
    engine::Ref<engine::GameObject> btnLanguage, btnSound, btnSupport, btnShare, btnRate, btnReset;
    // Moved vertically to the current button.
    engine::Ref<engine::GameObject> Pointer;
    // The highlighted button.
    engine::Ref<engine::GameObject> currentButton;
    // The tabs: one settingLanguage, one settingSound, one settingSupport.
    std::vector<engine::Ref<settingView>> settingViews;
    // The visible tab.
    engine::Ref<settingView> currView;

    // Connects the bar (the first time only), initialises and hides the tabs, and picks the language button
    // and the default tab by the sign-in state.
    void Initialize() override;
    // Own object off, menu bar off.
    void Hide() override;
    // Own object on, menu bar on.
    void Show() override;
    // Signing out or switching profile resets the tabs to the sign-in state.
    void OnAccountChange(AccountChange change) override {
        if (change != AccountChange::SignedIn) Initialize();
    }

    // Hide the current tab and activate every tab that is a T (its object, not its Show); `remember` has no
    // effect.
    template <class T> void ShowSetting(bool remember = false) {
        (void)remember;
        if (settingView* current = currView.get()) current->Hide();
        for (const auto& tab : settingViews)
            if (T* t = dynamic_cast<T*>(tab.get())) {
                t->gameObject()->setActive(true);
                currView = t;
            }
    }
    // Highlight `button` and move the pointer to its height: at once when `isTele`, else over
    // kPointerSlideSeconds.
    void MoveSettingBarPointer(engine::GameObject* button, bool isTele);

    void OnLanguageButtonClick();
    void OnSoundButtonClick();
    void OnSupportButtonClick();
    // After the gate: the sound tab, the share sheet, then the tab of the sign-in state.
    void OnShareButtonClick();
    // After the gate: the store page, then the tab of the sign-in state.
    void OnRateButtonClick();
    // After the gate: every cached bundle, preference and the credential deleted, then the app starts again.
    void Restart();

    // The share text for the device's language, ending in the store link.
    static std::string shareText();

    // The pointer follows the current button at the end of the frame.
    void onEnable() override;
    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine placePointer();
    void showTabOfSignIn();
    void connect(const engine::Ref<engine::GameObject>& button, void (settingScript::*handler)());
    bool connected_ = false;
    // The pointer's slide, ended when the pointer is placed at once.
    engine::Tween slide_;
};

} // namespace kibo
