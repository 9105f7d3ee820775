/*
 * Drives the sign-in screen from the button press to the stored session. The two inputs pass a
 * local check, then go to the server through DBUser, and the reply comes back to onLoginReply,
 * which sorts it into connection failure, refusal, incomplete success and success. Only a complete
 * success stores the credential, the account id and the signed-in status, in that order, before
 * the login event and the account followers are told. Signin can also be called with values from
 * elsewhere, with a flag deciding whether the account screen opens afterwards.
 */
#include "shell/account/signinScript.h"

#include "engine/core/Log.h"
#include "framework/core/CustomToast.h"
#include "framework/core/EventManager.h"
#include "framework/core/PrefsExtra.h"
#include "shell/account/AccountTerms.h"
#include "shell/account/OtpCodes.h"
#include "shell/account/accountInfoScript.h"
#include "shell/account/popupChangePassword.h"
#include "shell/account/popupCreatAccount.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/ViewManager.h"
#include "shell/server/DBService.h"
#include "shell/server/DBUser.h"
#include "shell/server/KiboAPI.h"
#include "shell/server/ServerReply.h"

namespace kibo {
namespace {

// Each row gives a server code, its toast and its log line. Codes 042 and 041 use the same terms
// and texts as the local checks in IsValidate.
constexpr RefusalToast kLoginRefusals[] = {
    {"043", AccountTerms::kWrongLogin, "Tên đăng nhập hoặc mật khẩu không đúng"},
    {"042", AccountTerms::kPasswordEmpty, "Mật khẩu trống"},
    {"041", AccountTerms::kAccountEmpty, "Số điện thoại / Email trống"},
};

} // namespace

void signinScript::awake() {
    connectClick(btnSignin, this, &signinScript::OnSigninButtonClick);
    connectClick(btnRegister, this, &signinScript::OnRegisterButtonClick);
    connectClick(btnForgetPassword, this, &signinScript::OnForgetPasswordButtonClick);
}

void signinScript::onEnable() {
    if (engine::ui::InputField* a = account.get()) a->clear();
    if (engine::ui::InputField* p = password.get()) p->clear();
}

void signinScript::Show() {
    View::Show();
    setMenuBar(true);
}

void signinScript::Hide() {
    View::Hide();
    setMenuBar(false);
}

void signinScript::OnSigninButtonClick() {
    Signin(account ? account->text() : std::string(), password ? password->text() : std::string(), true);
}

void signinScript::OnRegisterButtonClick() {
    if (ViewManager* vm = ViewManager::Find()) vm->Show<popupCreatAccount>(true);
}

void signinScript::OnForgetPasswordButtonClick() {
    ViewManager* vm = ViewManager::Find();
    if (!vm) return;
    vm->Show<popupChangePassword>(true);
    // The popup serves two purposes, so it is switched to the forgotten-password form each time it
    // is opened from here.
    if (popupChangePassword* popup = vm->GetView<popupChangePassword>()) popup->SetupForgetPassword(true);
}

// The account is checked first, so with both inputs empty only the account toast appears.
bool signinScript::IsValidate(const std::string& account, const std::string& password) {
    if (account.empty()) {
        CustomToast::showTerm(AccountTerms::kAccountEmpty);
        engine::Log::info("Số điện thoại / Email trống");
        return false;
    }
    if (password.empty()) {
        CustomToast::showTerm(AccountTerms::kPasswordEmpty);
        engine::Log::info("Mật khẩu trống");
        return false;
    }
    return true;
}

void signinScript::ErrorCodeHandler(const std::string& code) {
    showRefusal(kLoginRefusals, code);
}

void signinScript::Signin(const std::string& acc, const std::string& pass, bool isBackToAccInfoView) {
    if (!IsValidate(acc, pass)) return;
    DBService* service = DBService::Instance();
    DBUser* user = service ? service->dbUser.get() : nullptr;
    if (!user) return;
    // The flag is captured by value because the reply can arrive after Signin has returned.
    user->Login(acc, pass, DBCallback(this, [this, isBackToAccInfoView](bool ok, const std::string& reply) {
                    onLoginReply(ok, reply, isBackToAccInfoView);
                }));
}

void signinScript::onLoginReply(bool ok, const std::string& reply, bool isBackToAccInfoView) {
    if (!ok) {
        CustomToast::showTerm(AccountTerms::kError);
        return;
    }
    auto parsed = ServerReply::parse(reply);
    if (!parsed || !parsed->isSuccess()) {
        engine::Log::info("signin ko ok");
        // A reply that cannot be parsed passes an empty code, which matches no row of the table,
        // so it leaves a log line but shows no toast.
        ErrorCodeHandler(parsed ? parsed->errorCode() : std::string());
        return;
    }
    engine::Log::info("signin ok");
    PrefsExtra::SetBool(KiboAPI::ISAGECHANGE, false);
    const auto key = parsed->text("secretKey");
    const auto id = parsed->text("data.id");
    // Both values are required before anything is stored, so an incomplete reply cannot leave the
    // status at 1 without an account. The reply is redacted for the log because it may contain the
    // credential.
    if (!key || key->empty() || !id) {
        engine::Log::warning("sign-in reply without its credential or account id: " + redactReply(reply));
        return;
    }
    if (!KiboAPI::SetSecretKey(*key)) engine::Log::warning("sign-in credential not kept durably");
    prefs().setString(KiboAPI::ACCOUNT_ID_STRING, *id);
    prefs().setInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 1);
    // Raised only after the id and status are stored, so that listeners reading them find the new
    // account.
    EventManager::InvokeLoginLogoutEvent();
    ViewManager* vm = ViewManager::Find();
    if (isBackToAccInfoView && vm) vm->Show<accountInfoScript>(false);
    notifyAccountFollowers(AccountChange::SignedIn);
}

void signinScript::remapReferences(const engine::Remap& r) {
    r(btnSignin);
    r(btnForgetPassword);
    r(btnRegister);
    r(account);
    r(password);
}

} // namespace kibo
