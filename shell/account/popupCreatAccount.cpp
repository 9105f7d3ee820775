#include "shell/account/popupCreatAccount.h"

#include "shell/account/OtpCodes.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/ViewManager.h"

namespace kibo {

void popupCreatAccount::Initialize() {
    if (connected_) return;
    connected_ = true;
    connectClick(btnBack, this, &popupCreatAccount::OnBackClick);
}

void popupCreatAccount::Show() {
    View::Show();
    setMenuBar(false);
}

void popupCreatAccount::OTPHandler(const std::string& code) {
    showOtpRefusal(code);
}

void popupCreatAccount::OnBackClick() {
    if (ViewManager* vm = ViewManager::Find()) vm->ShowLastView();
}

void popupCreatAccount::onEnable() {
    for (auto* field : {phoneBody.get(), mail.get(), accountName.get(), password.get(), rePassword.get()})
        if (field) field->clear();
}

void popupCreatAccount::remapReferences(const engine::Remap& r) {
    r(btnConfirm);
    r(btnBack);
    r(phoneBody);
    r(mail);
    r(accountName);
    r(password);
    r(rePassword);
}

} // namespace kibo
