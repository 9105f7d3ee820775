#include "shell/account/popupConfirmOTP.h"

#include <cmath>
#include <cstdio>

#include "engine/core/World.h"
#include "shell/account/accountInfoScript.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/ViewManager.h"

namespace kibo {

void popupConfirmOTP::attachHandlers() {
    connectClick(btnConfirm, this, &popupConfirmOTP::OnConfirmClick);
    connectClick(btnResendOTP, this, &popupConfirmOTP::OnResendClick);
}

void popupConfirmOTP::SetMode(Mode mode) {
    isRegister = mode == Mode::Register;
    isForgetPassword = mode == Mode::ForgetPassword;
    isUpdateInfo = mode == Mode::UpdateInfo;
}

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
    OTP = *code;
    ViewManager* vm = ViewManager::Find();
    if (isUpdateInfo)
        if (accountInfoScript* account = vm ? vm->GetView<accountInfoScript>() : nullptr)
            account->OnConfirmOTP(OTP);
}

void popupConfirmOTP::OnResendClick() {
    timerOn = true;
    timeLeft = kCountdownSeconds;
    ViewManager* vm = ViewManager::Find();
    if (isUpdateInfo)
        if (accountInfoScript* account = vm ? vm->GetView<accountInfoScript>() : nullptr)
            account->OnUpdateInfoButtonClick();
}

std::string popupConfirmOTP::countdownText(float t) {
    const int whole = static_cast<int>(std::floor(t + 1));
    char text[16];
    std::snprintf(text, sizeof text, "%02d : %02d", whole / 60, whole % 60);
    return text;
}

void popupConfirmOTP::onEnable() {
    clearInputs({otpInputField.get()});
    timerOn = true;
    timeLeft = kCountdownSeconds;
}

void popupConfirmOTP::update() {
    if (!timerOn) return;
    if (timeLeft > 0) {
        timeLeft -= static_cast<float>(world()->deltaTime());
        if (engine::ui::Text* t = textTimer.get()) t->setText(countdownText(std::max(timeLeft, 0.0f)));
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
