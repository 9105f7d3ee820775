// The sign-up popup: phone number, e-mail address, account name and the password twice. This form shows the
// fields and leads back; the refusal toasts of one-time-password requests live here.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "shell/menu/View.h"

namespace kibo {

class popupCreatAccount : public engine::Cloneable<popupCreatAccount, View> {
public:
    engine::Ref<engine::ui::Button> btnConfirm, btnBack;
    engine::Ref<engine::ui::InputField> phoneBody, mail, accountName, password, rePassword;

    // The back button.
    void Initialize() override;
    // Own object on, menu bar off.
    void Show() override;
    // The toast and log line of a one-time-password refusal code; other codes show nothing.
    static void OTPHandler(const std::string& code);
    // The previous screen.
    void OnBackClick();

    // Inputs emptied at each activation.
    void onEnable() override;
    void remapReferences(const engine::Remap& r) override;

private:
    bool connected_ = false;
};

} // namespace kibo
