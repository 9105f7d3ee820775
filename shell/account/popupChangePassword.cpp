/*
 * Changes a password in two steps, for a signed-in parent as well as one who has forgotten it.
 * Confirming checks the fields, keeps the account and new password in account_ and password_, and
 * requests a one-time code. OnConfirmOTp then sends the kept pair with that code, so it depends on
 * an earlier confirm and does nothing while account_ is empty.
 */
#include "shell/account/popupChangePassword.h"

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"
#include "framework/core/CustomToast.h"
#include "framework/core/PrefsExtra.h"
#include "framework/core/Services.h"
#include "shell/account/AccountTerms.h"
#include "shell/account/accountInfoScript.h"
#include "shell/account/popupConfirmOTP.h"
#include "shell/account/signinScript.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/ViewManager.h"
#include "shell/server/DBUser.h"
#include "shell/server/KiboAPI.h"
#include "shell/server/ServerReply.h"

namespace kibo {
void popupChangePassword::attachHandlers() {
    connectClick(btnConfirm, this, &popupChangePassword::OnConfirmClick);
}

void popupChangePassword::SetupForgetPassword(bool stfpw) {
    if (engine::GameObject* fp = FPText.get()) fp->setActive(stfpw);
    if (engine::GameObject* cp = CPText.get()) cp->setActive(!stfpw);
}

// Stops at the first failed check, so one message is shown at a time. A length equal to
// kMaxShortLength is still too short. Lengths count code points, so ậ written as one code point
// counts once, not as its three UTF-8 bytes.
bool popupChangePassword::IsValidate(const std::string& account, const std::string& newPass,
                                     const std::string& reNewPass) {
    using T = AccountTerms;
    if (engine::codePointCount(account) <= kMaxShortLength)
        return failCheck(T::kAccountTooShort, "account qua ngan");
    if (newPass != reNewPass) return failCheck(T::kNewPasswordMismatch, "Mật khẩu không trùng khớp");
    if (engine::codePointCount(newPass) <= kMaxShortLength)
        return failCheck(T::kNewPasswordTooShort, "Mật khẩu mới quá ngắn");
    return true;
}

void popupChangePassword::OnConfirmClick() {
    if (!IsValidate(textOf(account), textOf(newPass), textOf(reNewPass))) return;
    // Copies are kept because the code arrives later, and onEnable empties the fields whenever the
    // popup is shown again.
    account_ = textOf(account);
    password_ = textOf(newPass);
    GenChangePasswordOTP();
}

void popupChangePassword::GenChangePasswordOTP() {
    DBUser* user = dbUser();
    if (!user || account_.empty()) return;
    // The callback holds its own copy, so it reports the account this request was made for even if
    // account_ has changed by then.
    const std::string sentTo = account_;
    user->GetOTPForgetPassword(
        account_, password_, DBCallback(this, [sentTo](bool ok, const std::string& reply) {
            popupConfirmOTP::OnCodeRequestReply(ok, reply, popupConfirmOTP::Mode::ForgetPassword, sentTo);
        }));
}

void popupChangePassword::OnConfirmOTp(const std::string& otp) {
    DBUser* user = dbUser();
    if (!user || account_.empty()) return;
    const bool isPhone = account_.front() == '0';
    user->ForgetPassword(otp, isPhone ? account_ : std::string(), isPhone ? std::string() : account_,
                         std::string(), password_, DBCallback(this, [](bool ok, const std::string& reply) {
                             engine::Log::info(redactReply(reply));
                             if (!ok) {
                                 engine::Log::info(translate(AccountTerms::kPasswordNotChanged));
                                 return;
                             }
                             // A request that went through can still carry a refusal, so the
                             // reply's own status has the last word.
                             auto parsed = ServerReply::parse(reply);
                             if (!parsed || !parsed->isSuccess()) {
                                 engine::Log::info("doi mat khau ko ok");
                                 CustomToast::showTerm(AccountTerms::kPasswordNotChanged);
                                 return;
                             }
                             engine::Log::info("doi mat khau ok");
                             CustomToast::showTerm(AccountTerms::kPasswordChanged);
                             ViewManager* vm = ViewManager::Find();
                             if (!vm) return;
                             if (auto* otpPopup = vm->GetView<popupConfirmOTP>())
                                 otpPopup->SetMode(popupConfirmOTP::Mode::None);
                             if (prefs().getInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 0) == 1)
                                 vm->Show<accountInfoScript>(false);
                             else
                                 vm->Show<signinScript>(false);
                         }));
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
