/*
 * Drives a multiplication question that an adult must answer, a contact form with a birth year,
 * and an indexed list of popups. Button handlers are connected in awake, and start then fills the
 * year list and sets a first question. A tap on an answer ends in onAnswer, which compares the
 * label's text with correctNum and reports to the stored callback. The form's continue button runs
 * the validation, hands the values to DBUser and closes the popup once a good reply arrives. The
 * year read while building the list is kept in currentYear_ and used again to work out the age.
 */
#include "shell/firstrun/popupStack.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Number.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/CustomToast.h"
#include "framework/core/PrefsExtra.h"
#include "framework/core/Services.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/OtherAppDataStorer.h"
#include "shell/server/DBService.h"
#include "shell/server/DBUser.h"
#include "shell/server/KiboAPI.h"
#include "shell/server/ServerReply.h"

namespace kibo {
namespace {

// Space between the first-open form's messages when several show at once.
constexpr float kToastRowGap = 8;
constexpr const char* kYearHeaderVi = "Năm Sinh";
constexpr const char* kYearHeaderOther = "Year Born";

// The local calendar year of the world's clock, or 0 without one.
int clockYear() {
    auto now = wallClockNow();
    if (!now) return 0;
    const std::time_t t = std::chrono::system_clock::to_time_t(*now);
    std::tm local{};
    // The tm structure counts years from 1900, so 2026 is held as 126 and the 1900 is added back.
    // The reentrant call fills the caller's own buffer instead of a shared static one.
    localtime_r(&t, &local);
    return local.tm_year + 1900;
}

} // namespace

std::array<int, 3> parentGateAnswers(int correct, engine::Rng& rng) {
    std::vector<int> answers{correct};
    // Lists the free values on one side. The step r = 0 gives the right answer itself, which is
    // already in answers and so drops out. For a right answer of 1, the lower side offers just 0,
    // because -1 and below are refused.
    auto candidates = [&](bool above) {
        std::vector<int> values;
        for (int r = 0; r <= popupStack::kDecoySpread; ++r) {
            const int v = above ? correct + r : correct - r;
            if (v >= 0 && std::find(answers.begin(), answers.end(), v) == answers.end()) values.push_back(v);
        }
        return values;
    };
    for (int decoy = 0; decoy < 2; ++decoy) {
        const bool above = rng.rangeIncl(0, 1) == 1;
        // A uniform pick among the values left is what redrawing until one is free gives, without the loop.
        std::vector<int> values = candidates(above);
        // The upper side has 49 values and at most one is taken by an earlier decoy, so falling
        // back from the lower side finds something to draw. The pick below therefore has a
        // non-empty list.
        if (values.empty()) values = candidates(!above);
        answers.push_back(values[rng.index(static_cast<int>(values.size()))]);
    }
    // Shuffles by drawing positions without putting them back, so each answer lands on exactly one
    // label. Picks of 2, 0, 0 give answers[2], answers[0], answers[1], since the list shrinks
    // after each draw.
    std::vector<int> unused{0, 1, 2};
    std::array<int, 3> labels{};
    for (int& label : labels) {
        const int pick = rng.index(static_cast<int>(unused.size()));
        label = answers[unused[pick]];
        unused.erase(unused.begin() + pick);
    }
    return labels;
}

void popupStack::awake() {
    // Position in this table ties a button to its label: button i reports label i. answerButtons
    // and textList must therefore be in the same order, or a tap would be judged by another
    // label's number.
    void (popupStack::*answers[])() = {&popupStack::OnButtonClick1, &popupStack::OnButtonClick2,
                                       &popupStack::OnButtonClick3};
    for (size_t i = 0; i < answerButtons.size() && i < 3; ++i)
        connectClick(answerButtons[i], this, answers[i]);
    connectClick(btnQuitParentGate, this, &popupStack::OnQuitParentGate);
    connectClick(btnContinueFirstPopup, this, &popupStack::OnContinueFirstOpenAppPopup);
    connectClick(btnQuitFirstPopup, this, &popupStack::OnQuitFirstPopup);
}

void popupStack::start() {
    buildYearOptions();
    SetupParentGate();
}

// Option 0 is the header, which the validation reads as no year chosen. Option i stands for
// currentYear_ - (i - 1): with 2026, option 1 is 2026 and option 80 is 1947. Without a clock the
// header is the sole option, so the form cannot pass.
void popupStack::buildYearOptions() {
    currentYear_ = clockYear();
    engine::ui::Dropdown* years = yearBorn.get();
    if (!years) return;
    std::vector<std::string> options{deviceInfo().isVietnamese() ? kYearHeaderVi : kYearHeaderOther};
    if (currentYear_ == 0)
        engine::Log::warning("first-open popup: no device clock, so no birth years to offer");
    else
        for (int i = 0; i < kYearOptions; ++i)
            options.push_back(std::to_string(currentYear_ - i));
    years->clearOptions();
    years->addOptions(options);
    years->setValueWithoutNotify(0);
    years->refreshShownValue();
}

void popupStack::OpenParentGate(std::function<void(bool)> callBack) {
    if (engine::GameObject* gate = popUpParentGate.get()) gate->setActive(true);
    parentGateCallBack = std::move(callBack);
    SetupParentGate();
}

// Replaces correctNum and the visible question together, so the labels must be rewritten in the
// same call. Products run from 1 to 81. Missing labels are skipped and leave the other ones
// correct.
void popupStack::SetupParentGate() {
    engine::Rng& rng = engine::Random::shared();
    const int a = rng.rangeIncl(kFactorMin, kFactorMax);
    const int b = rng.rangeIncl(kFactorMin, kFactorMax);
    correctNum = a * b;
    if (engine::ui::Text* question = text.get())
        question->setText(std::to_string(a) + " x " + std::to_string(b) + "  =");
    const std::array<int, 3> answers = parentGateAnswers(correctNum, rng);
    for (size_t i = 0; i < textList.size() && i < answers.size(); ++i)
        if (engine::ui::Text* label = textList[i].get()) label->setText(std::to_string(answers[i]));
}

// The label's own text decides, so the position of the right answer is stored nowhere. A label
// index outside textList, or one whose text object is gone, is ignored without calling back.
void popupStack::onAnswer(int label) {
    engine::ui::Text* answer =
        label >= 0 && label < static_cast<int>(textList.size()) ? textList[label].get() : nullptr;
    if (!answer) return;
    if (answer->text() == std::to_string(correctNum)) {
        // Closed before the call, so a caller that opens the gate again keeps it open.
        if (engine::GameObject* gate = popUpParentGate.get()) gate->setActive(false);
        // The callback is taken out and cleared before it runs. If it opens the gate again, the
        // callback it installs is kept; clearing afterwards would wipe it.
        std::function<void(bool)> callBack = std::move(parentGateCallBack);
        parentGateCallBack = nullptr;
        if (callBack) callBack(true);
        return;
    }
    // Copied rather than moved, because the same caller waits for the next attempt. The copy also
    // keeps the running function alive if it replaces parentGateCallBack from inside.
    std::function<void(bool)> callBack = parentGateCallBack;
    if (callBack) callBack(false);
    SetupParentGate();
}

void popupStack::OnQuitParentGate() {
    if (engine::GameObject* gate = popUpParentGate.get()) gate->setActive(false);
    // With the callback dropped, an answer handled after quitting reaches nobody.
    parentGateCallBack = nullptr;
}

// Compares whole entries of a comma-separated list after trimming blanks, so "090, 091,098"
// accepts 0912345678 through its prefix 091. A configuration that does not parse or has no such
// field accepts no three-character prefix.
bool popupStack::isAcceptedPhonePrefix(const std::string& phoneNumber) {
    auto config = engine::parseJson(prefs().getString(KiboAPI::PREF_CONFIG_STRING));
    const std::string accepted =
        config ? engine::asText(engine::findPath(*config, "config.phone_verify")).value_or("") : "";
    const std::string prefix = engine::substrCodePoints(phoneNumber, 0, kPhonePrefixLength);
    for (const std::string& entry : engine::split(accepted, ","))
        if (engine::trim(entry) == prefix) return true;
    return false;
}

bool popupStack::isValidateFirstPopup(const std::string& phoneNumber, const std::string& name,
                                      int yearOption) {
    // Only ever cleared, never set back, so the later tests still run after a failure and the user
    // sees the messages together.
    bool valid = true;
    // Each failing field's message on its own row, one above the other, never on top of another.
    std::vector<engine::GameObject*> shown;
    auto say = [&shown](const char* term) {
        if (CustomToast* toast = CustomToast::Instance())
            if (engine::GameObject* obj = toast->showToast(translate(term))) shown.push_back(obj);
    };
    if (engine::codePointCount(phoneNumber) < kMinPhoneLength) {
        say(kTermPhoneTooShort);
        engine::Log::info("phone qua ngan");
        valid = false;
    } else if (!isAcceptedPhonePrefix(phoneNumber)) {
        // An unaccepted prefix fails the form without a toast. It is tested only once the length
        // is sufficient, so a short number gets a single message.
        valid = false;
    }
    // Counts code points, not bytes: "Lê H" is four characters in five bytes and is refused, while
    // five characters pass.
    if (engine::codePointCount(name) <= kMaxShortNameLength) {
        say(kTermNameTooShort);
        engine::Log::info("accname qua ngan");
        valid = false;
    }
    if (yearOption == 0) {
        say(kTermNoBirthYear);
        engine::Log::info("chua chon tuoi");
        valid = false;
    }
    // The first (the phone's, the top field) goes highest.
    float lift = 0;
    // Walks backwards so that the last message stays at height 0 and earlier ones stack above it.
    // Three toasts 40 high would sit at 0, 48 and 96, with the first one at the top.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        (*it)->transform().setLocalPosition({0, lift, 0});
        lift += engine::ui::RectTransform::of(**it).sizeDelta().y + kToastRowGap;
    }
    return valid;
}

void popupStack::OnContinueFirstOpenAppPopup() {
    const std::string phoneNumber = phone ? phone->text() : std::string();
    const std::string name = parentName ? parentName->text() : std::string();
    engine::ui::Dropdown* years = yearBorn.get();
    const int option = years ? years->value() : 0;
    // A missing drop-down gives option 0, which fails here, so years is non-null from this point
    // on.
    if (!isValidateFirstPopup(phoneNumber, name, option)) return;
    const std::string year = years->selectedText();
    // A birth year of 1990 with a current year of 2026 gives 36. Text that is not a number falls
    // back to the current year and so to age 0.
    const int age = currentYear_ - engine::parseInt(year).value_or(currentYear_);
    DBService* service = DBService::Instance();
    DBUser* user = service ? service->dbUser.get() : nullptr;
    if (!user) return;
    user->SendDataFirstLogin(phoneNumber, name, year, std::to_string(age),
                             DBCallback(this, [this](bool ok, const std::string& reply) {
                                 engine::Log::error(redactReply(reply));
                                 // The popup stays up while the request runs. A failed reply
                                 // leaves it open with its fields untouched, so the user can press
                                 // continue again.
                                 if (ok)
                                     OnQuitFirstPopup();
                                 else
                                     engine::Log::error("loiii");
                             }));
}

void popupStack::OnQuitFirstPopup() {
    if (engine::GameObject* popup = goFirstOpenAppPopup.get()) popup->setActive(false);
}

void popupStack::PopupStackCheck() {
    PopupToShow.clear();
    ShowPopup();
    if (OtherAppDataStorer* storer = OtherAppDataStorer::Instance()) ++storer->homeOpenCount;
}

void popupStack::ShowPopup() {
    if (popupIndex < 0 || popupIndex >= static_cast<int>(PopupToShow.size())) return;
    if (engine::GameObject* popup = PopupToShow[popupIndex].get()) popup->setActive(true);
}

// Hides and advances only; showing the next popup takes a separate ShowPopup call. Once the index
// reaches the end of the queue, both methods do nothing.
void popupStack::ClosePopup() {
    if (popupIndex < 0 || popupIndex >= static_cast<int>(PopupToShow.size())) return;
    if (engine::GameObject* popup = PopupToShow[popupIndex].get()) popup->setActive(false);
    ++popupIndex;
}

// Each Ref member, including those inside vectors, is passed to the remapper. A newly added one
// needs its own entry here.
void popupStack::remapReferences(const engine::Remap& r) {
    r(PopupToShow);
    r(textList);
    r(text);
    r(popUpParentGate);
    r(goFirstOpenAppPopup);
    r(yearBorn);
    r(phone);
    r(parentName);
    r(answerButtons);
    r(btnQuitParentGate);
    r(btnContinueFirstPopup);
    r(btnQuitFirstPopup);
}

} // namespace kibo
