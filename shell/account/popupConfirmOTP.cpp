/*
 * Takes a one-time password from the user and routes it to the flow that asked for it. A flow's
 * code request ends in OnCodeRequestReply, which on success uses Open to show the popup and set
 * its mode and message. Confirm and resend both switch on that mode to find the flow's view and
 * call it back. The countdown shares timeLeft and timerOn between activation, resend and the
 * per-frame update; it drives the display only, and a confirm does not look at it.
 */
#include "shell/account/popupConfirmOTP.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/core/Services.h"
#include "shell/account/AccountTerms.h"
#include "shell/account/accountInfoScript.h"
#include "shell/account/popupChangePassword.h"
#include "shell/account/popupCreatAccount.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/ViewManager.h"
#include "shell/server/ServerReply.h"

namespace kibo {

void popupConfirmOTP::attachHandlers() {
    connectClick(btnConfirm, this, &popupConfirmOTP::OnConfirmClick);
    connectClick(btnResendOTP, this, &popupConfirmOTP::OnResendClick);
}

void popupConfirmOTP::Open(Mode mode, const std::string& sentTo) {
    ViewManager* vm = ViewManager::Find();
    if (!vm) return;
    vm->Show<popupConfirmOTP>(true);
    if (popupConfirmOTP* popup = vm->GetView<popupConfirmOTP>()) {
        popup->SetMode(mode);
        popup->SetPhoneNum(sentTo);
    }
}

void popupConfirmOTP::OnCodeRequestReply(bool ok, const std::string& reply, Mode mode,
                                         const std::string& sentTo) {
    if (!ok) {
        engine::Log::info("unsuccess");
        return;
    }
    auto parsed = ServerReply::parse(reply);
    // A reply that cannot be parsed is treated as a refusal with an empty error code.
    if (!parsed || !parsed->isSuccess()) {
        engine::Log::info("OTP ko ok");
        popupCreatAccount::OTPHandler(parsed ? parsed->errorCode() : std::string());
        return;
    }
    engine::Log::info("OTP ok");
    Open(mode, sentTo);
}

// Mode::None matches none of the comparisons and so clears all three flags.
void popupConfirmOTP::SetMode(Mode mode) {
    isRegister = mode == Mode::Register;
    isForgetPassword = mode == Mode::ForgetPassword;
    isUpdateInfo = mode == Mode::UpdateInfo;
}

// The flags are public and could be set together from outside; the order of these tests then
// decides, with registration first.
popupConfirmOTP::Mode popupConfirmOTP::mode() const {
    if (isRegister) return Mode::Register;
    if (isForgetPassword) return Mode::ForgetPassword;
    if (isUpdateInfo) return Mode::UpdateInfo;
    return Mode::None;
}

// For " 123 " first is 1 and last is 3, so three characters are kept. Blank or empty text has no
// first character and yields none before last is used. The result stays text, so 0123 keeps its
// leading zero.
std::optional<std::string> popupConfirmOTP::typedCode(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t");
    std::string code = text.substr(first, last - first + 1);
    for (char c : code)
        if (c < '0' || c > '9') return std::nullopt;
    return code;
}

void popupConfirmOTP::OnConfirmClick() {
    engine::ui::InputField* field = otpInputField.get();
    const auto code = typedCode(field ? field->text() : std::string());
    if (!code) return;
    // Stored only for a valid code, so a rejected entry leaves the previous one in place. The mode
    // is left alone as well, which lets the user try again after a refusal.
    OTP = *code;
    ViewManager* vm = ViewManager::Find();
    if (!vm) return;
    switch (mode()) {
    case Mode::Register:
        if (auto* flow = vm->GetView<popupCreatAccount>()) flow->OnConfirmOTP(OTP);
        break;
    case Mode::ForgetPassword:
        if (auto* flow = vm->GetView<popupChangePassword>()) flow->OnConfirmOTp(OTP);
        break;
    case Mode::UpdateInfo:
        if (auto* flow = vm->GetView<accountInfoScript>()) flow->OnConfirmOTP(OTP);
        break;
    case Mode::None:
        break;
    }
}

void popupConfirmOTP::OnResendClick() {
    // Set before the lookups below, so the countdown restarts even without a mode.
    timerOn = true;
    timeLeft = kCountdownSeconds;
    ViewManager* vm = ViewManager::Find();
    if (!vm) return;
    switch (mode()) {
    case Mode::Register:
        if (auto* flow = vm->GetView<popupCreatAccount>()) flow->GenPhoneOTP();
        break;
    case Mode::ForgetPassword:
        if (auto* flow = vm->GetView<popupChangePassword>()) flow->GenChangePasswordOTP();
        break;
    case Mode::UpdateInfo:
        if (auto* flow = vm->GetView<accountInfoScript>()) flow->OnUpdateInfoButtonClick();
        break;
    case Mode::None:
        break;
    }
}

// With t = 150.5 the floor of 151.5 is 151, shown as "02 : 31". With t = -3 the result -2 is
// raised to 0.
std::string popupConfirmOTP::countdownText(float t) {
    const int whole = std::max(0, static_cast<int>(std::floor(t + 1)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d : %02d", whole / 60, whole % 60);
    return text;
}

void popupConfirmOTP::CountDown(float t) {
    if (engine::ui::Text* text = textTimer.get()) text->setText(countdownText(t));
}

void popupConfirmOTP::SetPhoneNum(const std::string& phone) {
    if (engine::ui::Text* text = textContent.get())
        text->setText(translate(AccountTerms::kOtpSentTo) + " " + phone);
}

void popupConfirmOTP::onEnable() {
    clearInputs({otpInputField.get()});
    timerOn = true;
    // The text is made from the next float below 300, because 300 itself would give the floor of
    // 301 and read "05 : 01".
    timeLeft = kCountdownSeconds;
    // What the first frame shows, not the end of the last countdown.
    CountDown(std::nextafter(kCountdownSeconds, 0.0f));
}

// Ending takes two frames. The one that carries timeLeft from, say, 0.01 to -0.01 still draws and
// shows "00 : 00". The next stops the timer and sets 0 without drawing, as countdownText(0) would
// read "00 : 01".
void popupConfirmOTP::update() {
    if (!timerOn) return;
    if (timeLeft > 0) {
        timeLeft -= static_cast<float>(world()->deltaTime());
        CountDown(timeLeft);
    } else {
        timeLeft = 0;
        timerOn = false;
    }
}

void popupConfirmOTP::remapReferences(const engine::Remap& r) {
    AccountPopup::remapReferences(r);
    r(btnConfirm);
    r(btnResendOTP);
    r(otpInputField);
    r(textContent);
    r(textTimer);
}

} // namespace kibo
