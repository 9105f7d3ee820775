// The sign-up popup: phone number, e-mail address, account name and the password twice. A one-time password
// sent to the phone confirms the registration; the new account is then signed in and its first child
// profile asked for. The refusal toasts of one-time-password requests live here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "shell/account/AccountPopup.h"

namespace kibo {

class popupCreatAccount : public engine::Cloneable<popupCreatAccount, AccountPopup> {
public:
    // The form's values at the last confirm.
    struct NewUserInfo {
        std::string phone, mail, accountName, password;
    };
    // Fewer phone characters are too short; an account name needs this many; a password needs more.
    static constexpr int kMinPhoneLength = 9;
    static constexpr int kMinNameLength = 2;
    static constexpr int kMaxShortPasswordLength = 4;
    // Characters of a phone number compared with the allowed prefixes.
    static constexpr int kPhonePrefixLength = 3;

    engine::Ref<engine::ui::Button> btnConfirm, btnShowPassword, btnShowRePassword;
    engine::Ref<engine::ui::InputField> phoneBody, mail, accountName, password, rePassword;
    // Authored phone-prefix choice; nothing reads it.
    engine::Ref<engine::ui::Dropdown> phoneHead;
    bool isShowPassword = false, isShowRePassword = false;
    // Kept in memory only, for the registration and the sign-in after the code.
    std::optional<NewUserInfo> newUser;
    // The allowed phone prefixes of the stored configuration.
    std::vector<std::string> phoneVerify;

    // The toast and log line of a one-time-password refusal code; other codes show nothing.
    static void OTPHandler(const std::string& code);
    // Whether `user` may be registered with `repeated` as the password typed again; the first failing
    // check shows its toast and writes its log line.
    static bool IsValidate(const NewUserInfo& user, const std::string& repeated);

    // Handlers once; no user yet; the allowed phone prefixes read.
    void Initialize() override;
    void OnShowPasswordClick();
    void OnShowRePasswordClick();
    // Keep the form's values and, when they pass the checks, ask for a code.
    void OnConfirmClick();
    // Ask for a code for the phone of `newUser`.
    void GenPhoneOTP();
    // The code confirmed in the one-time-password popup: register, then sign in.
    void OnConfirmOTP(const std::string& otp);
    // Whether `phone` begins with an allowed prefix ("Wrong phone number" when not). Sign-up does not ask.
    bool CheckPhone(const std::string& phone) const;

    // Inputs emptied and masked at each activation.
    void onEnable() override;
    void remapReferences(const engine::Remap& r) override;

protected:
    void attachHandlers() override;
};

} // namespace kibo
