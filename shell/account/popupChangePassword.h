// A new password confirmed by a one-time password; one popup with a forgotten-password title and a
// change-password title. This form shows the fields and leads back.
#pragma once

#include "engine/core/GameObject.h"
#include "shell/account/AccountPopup.h"

namespace kibo {

class popupChangePassword : public engine::Cloneable<popupChangePassword, AccountPopup> {
public:
    engine::Ref<engine::ui::InputField> account, newPass, reNewPass;
    engine::Ref<engine::ui::Button> btnConfirm;
    // The forgotten-password title and the change-password title.
    engine::Ref<engine::GameObject> FPText, CPText;

    // True: the forgotten-password title; false: the change-password title.
    void SetupForgetPassword(bool stfpw);

    // Inputs emptied at each activation.
    void onEnable() override;
    void remapReferences(const engine::Remap& r) override;
};

} // namespace kibo
