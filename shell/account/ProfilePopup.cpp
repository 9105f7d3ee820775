#include "shell/account/ProfilePopup.h"

#include "shell/menu/ConnectClick.h"
#include "shell/menu/ViewManager.h"

namespace kibo {

void ProfilePopup::Initialize() {
    if (connected_) return;
    connected_ = true;
    connectClick(btnBack, this, &ProfilePopup::OnBackClick);
}

void ProfilePopup::OnBackClick() {
    if (ViewManager* vm = ViewManager::Find()) vm->ShowLastView();
}

void ProfilePopup::onEnable() {
    if (engine::ui::InputField* name = babyNameField.get()) name->clear();
}

void ProfilePopup::remapReferences(const engine::Remap& r) {
    r(babyNameField);
    r(babyAge);
    r(btnConfirm);
    r(btnBack);
    r(btnEng);
    r(btnVi);
}

} // namespace kibo
