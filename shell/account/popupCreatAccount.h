// The sign-up popup: phone number, e-mail address, account name and the password twice. This form shows the
// fields and leads back; the refusal toasts of one-time-password requests live here.
#pragma once

#include <string>

#include "shell/account/AccountPopup.h"

namespace kibo {

class popupCreatAccount : public engine::Cloneable<popupCreatAccount, AccountPopup> {
public:
    engine::Ref<engine::ui::Button> btnConfirm;
    engine::Ref<engine::ui::InputField> phoneBody, mail, accountName, password, rePassword;

    // The toast and log line of a one-time-password refusal code; other codes show nothing.
    static void OTPHandler(const std::string& code);

    // Inputs emptied at each activation.
    void onEnable() override;
    void remapReferences(const engine::Remap& r) override;
};

} // namespace kibo
