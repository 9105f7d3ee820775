// Entry of a one-time password with a countdown: it hands the code typed to the flow that opened it
// (registration, password reset or contact update) and asks that flow for a new code on resend.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "shell/account/AccountPopup.h"

namespace kibo {

class popupConfirmOTP : public engine::Cloneable<popupConfirmOTP, AccountPopup> {
public:
    // Seconds of the countdown.
    static constexpr float kCountdownSeconds = 300;
    // The flow a code belongs to; each sets its own flag and clears the others.
    enum class Mode { None, Register, ForgetPassword, UpdateInfo };

    engine::Ref<engine::ui::Button> btnConfirm, btnResendOTP;
    engine::Ref<engine::ui::InputField> otpInputField;
    engine::Ref<engine::ui::Text> textContent;
    // The code at the last confirm.
    std::string OTP;
    bool isRegister = false, isForgetPassword = false, isUpdateInfo = false;
    float timeLeft = kCountdownSeconds;
    bool timerOn = false;
    engine::Ref<engine::ui::Text> textTimer;

    // Show the popup (remembering the current screen), in `mode`, telling where the code went.
    static void Open(Mode mode, const std::string& sentTo);
    // The reply to a code request of the flow `mode`: not ok logs "unsuccess"; a refusal shows its toast;
    // a success opens the popup in `mode`.
    static void OnCodeRequestReply(bool ok, const std::string& reply, Mode mode, const std::string& sentTo);

    // Set the flag of `mode` and clear the other two.
    void SetMode(Mode mode);
    Mode mode() const;
    // The code typed as digits (blanks around it allowed), or none when it is anything else.
    static std::optional<std::string> typedCode(const std::string& text);
    // Hand the typed code to the flow of the mode (nothing without a mode or for a text that is no code).
    void OnConfirmClick();
    // Restart the countdown and ask the flow of the mode for a new code.
    void OnResendClick();
    // The countdown text of `t` seconds left: the whole minutes and seconds of t + 1, so "05 : 00" during
    // the first second, "00 : 01" during the last and "00 : 00" once it has run out.
    static std::string countdownText(float t);
    // Show `t` seconds left.
    void CountDown(float t);
    // The message: the code went to `phone` (a phone number or an e-mail address).
    void SetPhoneNum(const std::string& phone);

    // Entry emptied and the countdown restarted at each activation.
    void onEnable() override;
    void update() override;
    void remapReferences(const engine::Remap& r) override;

protected:
    void attachHandlers() override;
};

} // namespace kibo
