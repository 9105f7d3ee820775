// The menu scene's popups over the screens: the parent gate, the first-open form and the home-screen popup
// queue.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "framework/core/Singleton.h"

namespace kibo {

// The gate's three answers in label order for the right answer `correct` (0 or more): it and two distinct
// non-negative decoys, each within kDecoySpread above or below it. Always ends: a direction with no value
// left (a right answer of 1 whose decoy 0 is taken) draws from the other one.
std::array<int, 3> parentGateAnswers(int correct, engine::Rng& rng);

class popupStack : public engine::Cloneable<popupStack, Singleton<popupStack>> {
public:
    // The gate's factors run from 1 to 9; decoys lie up to 49 from the right answer.
    static constexpr int kFactorMin = 1, kFactorMax = 9;
    static constexpr int kDecoySpread = 49;
    // Birth years offered: this year and the 79 before it.
    static constexpr int kYearOptions = 80;
    // A phone number needs 10 characters, of which the first 3 are checked; a name needs more than 4.
    static constexpr int kMinPhoneLength = 10;
    static constexpr int kPhonePrefixLength = 3;
    static constexpr int kMaxShortNameLength = 4;
    // Localization terms of the first-open form's toasts.
    static constexpr const char* kTermPhoneTooShort = "The phone number is too short";
    static constexpr const char* kTermNameTooShort = "Account name is too short";
    static constexpr const char* kTermNoBirthYear = "Haven't selected the year of birth";

    // The queue of home-screen popups shown one after another, and the current one's place in it.
    std::vector<engine::Ref<engine::GameObject>> PopupToShow;
    int popupIndex = 0;
    // Set by the first-run routing.
    bool isFirstTimeOpenApp = false;
    // The caller of the open parent gate.
    std::function<void(bool)> parentGateCallBack;
    // The gate's three answer labels, bound in this order to OnButtonClick1..3, and its question.
    std::vector<engine::Ref<engine::ui::Text>> textList;
    engine::Ref<engine::ui::Text> text;
    int correctNum = 0;
    // The gate and the first-open popup.
    engine::Ref<engine::GameObject> popUpParentGate;
    engine::Ref<engine::GameObject> goFirstOpenAppPopup;
    // The first-open form.
    engine::Ref<engine::ui::Dropdown> yearBorn;
    engine::Ref<engine::ui::InputField> phone;
    engine::Ref<engine::ui::InputField> parentName;
    // The popups' buttons, connected when the popups start: the three answers, the gate's quit, the form's
    // continue and close.
    std::vector<engine::Ref<engine::ui::Button>> answerButtons;
    engine::Ref<engine::ui::Button> btnQuitParentGate, btnContinueFirstPopup, btnQuitFirstPopup;

    // Show the gate with a new question; `callBack` gets true after a right answer (the gate has closed) and
    // false after a wrong one (a new question is up). Each opening replaces the callback.
    void OpenParentGate(std::function<void(bool)> callBack);
    // A new question with its answers on the labels.
    void SetupParentGate();
    void OnButtonClick1() { onAnswer(0); }
    void OnButtonClick2() { onAnswer(1); }
    void OnButtonClick3() { onAnswer(2); }
    // Close the gate without calling back.
    void OnQuitParentGate();

    // Validate the form and, when it passes, send it; a sent form closes the popup.
    void OnContinueFirstOpenAppPopup();
    // Close the first-open popup without sending anything.
    void OnQuitFirstPopup();
    // Every test of the form, each failing one with its toast; true when all pass.
    bool isValidateFirstPopup(const std::string& phoneNumber, const std::string& name, int yearOption);
    // Whether the first characters of `phoneNumber` are a prefix the configuration accepts.
    static bool isAcceptedPhonePrefix(const std::string& phoneNumber);

    // A new popup queue shown from its current place; counts a home opening.
    void PopupStackCheck();
    // Show the queued popup at popupIndex, when there is one.
    void ShowPopup();
    // Hide the current popup and move to the next.
    void ClosePopup();

    // Connects the buttons.
    void awake() override;
    // The birth-year options and a first question.
    void start() override;
    void remapReferences(const engine::Remap& r) override;

private:
    void onAnswer(int label);
    void buildYearOptions();
    // The device clock's year; 0 when the world has no clock.
    int currentYear_ = 0;
};

} // namespace kibo
