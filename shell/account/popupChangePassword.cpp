#include "shell/account/popupChangePassword.h"

namespace kibo {

void popupChangePassword::SetupForgetPassword(bool stfpw) {
    if (engine::GameObject* fp = FPText.get()) fp->setActive(stfpw);
    if (engine::GameObject* cp = CPText.get()) cp->setActive(!stfpw);
}

void popupChangePassword::onEnable() {
    clearInputs({account.get(), newPass.get(), reNewPass.get()});
}

void popupChangePassword::remapReferences(const engine::Remap& r) {
    AccountPopup::remapReferences(r);
    r(account);
    r(newPass);
    r(reNewPass);
    r(btnConfirm);
    r(FPText);
    r(CPText);
}

} // namespace kibo
