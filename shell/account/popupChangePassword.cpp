#include "shell/account/popupChangePassword.h"

#include "shell/menu/ConnectClick.h"
#include "shell/menu/ViewManager.h"

namespace kibo {

void popupChangePassword::Initialize() {
    if (connected_) return;
    connected_ = true;
    connectClick(btnBack, this, &popupChangePassword::OnBackClick);
}

void popupChangePassword::Show() {
    View::Show();
    setMenuBar(false);
}

void popupChangePassword::SetupForgetPassword(bool stfpw) {
    if (engine::GameObject* fp = FPText.get()) fp->setActive(stfpw);
    if (engine::GameObject* cp = CPText.get()) cp->setActive(!stfpw);
}

void popupChangePassword::OnBackClick() {
    if (ViewManager* vm = ViewManager::Find()) vm->ShowLastView();
}

void popupChangePassword::onEnable() {
    for (auto* field : {account.get(), newPass.get(), reNewPass.get()})
        if (field) field->clear();
}

void popupChangePassword::remapReferences(const engine::Remap& r) {
    r(account);
    r(newPass);
    r(reNewPass);
    r(btnBack);
    r(btnConfirm);
    r(FPText);
    r(CPText);
}

} // namespace kibo
