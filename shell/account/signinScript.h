// The sign-in screen: account (phone number or e-mail address) and password, with the ways to the sign-up
// popup and the forgotten-password popup.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "shell/menu/View.h"

namespace kibo {

class signinScript : public engine::Cloneable<signinScript, View> {
public:
    engine::Ref<engine::ui::Button> btnSignin, btnForgetPassword, btnRegister;
    engine::Ref<engine::ui::InputField> account, password;

    // Nothing: the handlers are attached at creation.
    void Initialize() override {}
    // Own object and menu bar on.
    void Show() override;
    // Own object and menu bar off.
    void Hide() override;

    // Sign in with `acc` and `pass` when both are given; on success the account screen follows when
    // `isBackToAccInfoView`.
    void Signin(const std::string& acc, const std::string& pass, bool isBackToAccInfoView);
    // An empty account or password shows its toast and fails.
    static bool IsValidate(const std::string& account, const std::string& password);
    // The toast and log line of a sign-in refusal code; other codes show nothing.
    static void ErrorCodeHandler(const std::string& code);
    void OnSigninButtonClick();
    void OnRegisterButtonClick();
    void OnForgetPasswordButtonClick();

    // Attaches the handlers.
    void awake() override;
    // Inputs emptied at each activation.
    void onEnable() override;
    void remapReferences(const engine::Remap& r) override;

private:
    void onLoginReply(bool ok, const std::string& reply, bool isBackToAccInfoView);
};

} // namespace kibo
