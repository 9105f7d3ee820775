// A new password confirmed by a one-time password; one popup with a forgotten-password title and a
// change-password title. This form shows the fields and leads back.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "shell/menu/View.h"

namespace kibo {

class popupChangePassword : public engine::Cloneable<popupChangePassword, View> {
public:
    engine::Ref<engine::ui::InputField> account, newPass, reNewPass;
    engine::Ref<engine::ui::Button> btnBack, btnConfirm;
    // The forgotten-password title and the change-password title.
    engine::Ref<engine::GameObject> FPText, CPText;

    // The back button.
    void Initialize() override;
    // Own object on, menu bar off.
    void Show() override;
    // True: the forgotten-password title; false: the change-password title.
    void SetupForgetPassword(bool stfpw);
    void OnBackClick();

    // Inputs emptied at each activation.
    void onEnable() override;
    void remapReferences(const engine::Remap& r) override;

private:
    bool connected_ = false;
};

} // namespace kibo
