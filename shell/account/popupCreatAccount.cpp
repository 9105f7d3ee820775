#include "shell/account/popupCreatAccount.h"

#include "shell/account/OtpCodes.h"

namespace kibo {

void popupCreatAccount::OTPHandler(const std::string& code) {
    showOtpRefusal(code);
}

void popupCreatAccount::onEnable() {
    clearInputs({phoneBody.get(), mail.get(), accountName.get(), password.get(), rePassword.get()});
}

void popupCreatAccount::remapReferences(const engine::Remap& r) {
    AccountPopup::remapReferences(r);
    r(btnConfirm);
    r(phoneBody);
    r(mail);
    r(accountName);
    r(password);
    r(rePassword);
}

} // namespace kibo
