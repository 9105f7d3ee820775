// Entry of a one-time password with a countdown: it hands the code typed to the flow that opened it.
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

    // Set the flag of `mode` and clear the other two.
    void SetMode(Mode mode);
    // The code typed as digits (blanks around it allowed), or none when it is anything else.
    static std::optional<std::string> typedCode(const std::string& text);
    // Hand the typed code to the flow of the mode (nothing without a mode or for a text that is no code).
    void OnConfirmClick();
    // Restart the countdown and ask the flow of the mode for a new code.
    void OnResendClick();
    // The countdown text of `t` seconds left: "05 : 00" during the first second, "00 : 00" during the last.
    static std::string countdownText(float t);

    // Entry emptied and the countdown restarted at each activation.
    void onEnable() override;
    void update() override;
    void remapReferences(const engine::Remap& r) override;

protected:
    void attachHandlers() override;
};

} // namespace kibo
