// A new password confirmed by a one-time password; one popup with a forgotten-password title and a
// change-password title. The account is a phone number (beginning with "0") or an e-mail address.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "shell/account/AccountPopup.h"

namespace kibo {

class popupChangePassword : public engine::Cloneable<popupChangePassword, AccountPopup> {
public:
    // An account or a new password needs more characters than this.
    static constexpr int kMaxShortLength = 2;

    engine::Ref<engine::ui::InputField> account, newPass, reNewPass;
    engine::Ref<engine::ui::Button> btnConfirm;
    // The forgotten-password title and the change-password title.
    engine::Ref<engine::GameObject> FPText, CPText;

    // True: the forgotten-password title; false: the change-password title.
    void SetupForgetPassword(bool stfpw);
    // Whether the account and new passwords pass the checks; the first failing one shows its toast and
    // writes its log line.
    static bool IsValidate(const std::string& account, const std::string& newPass,
                           const std::string& reNewPass);
    // Check the fields and, when they pass, ask for a code.
    void OnConfirmClick();
    // Ask for a code for the account of the last confirm.
    void GenChangePasswordOTP();
    // The code confirmed in the one-time-password popup: set the new password.
    void OnConfirmOTp(const std::string& otp);

    // Inputs emptied at each activation.
    void onEnable() override;
    void remapReferences(const engine::Remap& r) override;

protected:
    void attachHandlers() override;

private:
    // The account and new password of the last confirm, kept in memory for the code that follows.
    std::string account_, password_;
};

} // namespace kibo
