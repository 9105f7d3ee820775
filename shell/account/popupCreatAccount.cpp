/*
 * Registers a new account in two steps joined by a one-time password. Confirming the form copies
 * its texts into newUser and, if they pass the checks, GenPhoneOTP asks for a code for that phone.
 * The reply opens the code popup in registration mode, which calls back with OnConfirmOTP for a
 * typed code or with GenPhoneOTP for a resend. Both work from newUser and not from the input
 * fields, so they do nothing before a first confirm and are unaffected when the form is emptied.
 */
#include "shell/account/popupCreatAccount.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/text/Email.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "framework/core/CustomToast.h"
#include "framework/core/PrefsExtra.h"
#include "framework/core/Services.h"
#include "shell/account/AccountTerms.h"
#include "shell/account/OtpCodes.h"
#include "shell/account/popupConfirmOTP.h"
#include "shell/account/popupForceCreateUserInfo.h"
#include "shell/account/signinScript.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/ViewManager.h"
#include "shell/server/DBUser.h"
#include "shell/server/KiboAPI.h"
#include "shell/server/ServerReply.h"

namespace kibo {
// Also called by popupConfirmOTP::OnCodeRequestReply, whichever flow asked for the code, so a
// change here is not limited to registration.
void popupCreatAccount::OTPHandler(const std::string& code) {
    showOtpRefusal(code);
}

// The first failing check ends the method, so the order decides which message a form with several
// mistakes gets: the password mismatch comes before the phone, mail, name and password length.
// Lengths count code points, not bytes, so a letter such as ơ counts once.
bool popupCreatAccount::IsValidate(const NewUserInfo& user, const std::string& repeated) {
    using T = AccountTerms;
    if (user.password != repeated) return failCheck(T::kPasswordMismatch, "nhap sai 2 lan pass");
    if (engine::codePointCount(user.phone) < kMinPhoneLength)
        return failCheck(T::kPhoneTooShort, "phone qua ngan");
    if (!engine::isValidEmail(user.mail)) return failCheck(T::kBadMail, "mail sai dinh dang");
    if (engine::codePointCount(user.accountName) < kMinNameLength)
        return failCheck(T::kNameTooShort, "accname qua ngan");
    // Unlike the two minimum lengths above, this limit is itself too short: a password of exactly
    // kMaxShortPasswordLength characters fails.
    if (engine::codePointCount(user.password) <= kMaxShortPasswordLength)
        return failCheck(T::kPasswordTooShort, "pass qua ngan");
    return true;
}

void popupCreatAccount::Initialize() {
    AccountPopup::Initialize();
    newUser.reset();
    phoneVerify.clear();
    // If the stored configuration cannot be parsed or has no such entry, the text below is empty
    // and phoneVerify stays without entries.
    auto config = engine::parseJson(prefs().getString(KiboAPI::PREF_CONFIG_STRING));
    const std::string allowed =
        config ? engine::asText(engine::findPath(*config, "config.phone_verify")).value_or("") : "";
    if (!allowed.empty()) phoneVerify = engine::split(allowed, ",");
}

void popupCreatAccount::attachHandlers() {
    connectClick(btnShowPassword, this, &popupCreatAccount::OnShowPasswordClick);
    connectClick(btnShowRePassword, this, &popupCreatAccount::OnShowRePasswordClick);
    connectClick(btnConfirm, this, &popupCreatAccount::OnConfirmClick);
}

void popupCreatAccount::OnShowPasswordClick() {
    isShowPassword = !isShowPassword;
    showCharacters(password.get(), isShowPassword);
}

void popupCreatAccount::OnShowRePasswordClick() {
    isShowRePassword = !isShowRePassword;
    showCharacters(rePassword.get(), isShowRePassword);
}

void popupCreatAccount::OnConfirmClick() {
    // The repeated password is not part of newUser; it is needed only for the comparison that
    // follows.
    newUser = NewUserInfo{textOf(phoneBody), textOf(mail), textOf(accountName), textOf(password)};
    if (!IsValidate(*newUser, textOf(rePassword))) return;
    GenPhoneOTP();
}

void popupCreatAccount::GenPhoneOTP() {
    DBUser* user = dbUser();
    if (!user || !newUser) return;
    // The reply handler gets its own copy, so the popup names the phone the code was requested for
    // even if newUser is replaced in the meantime.
    const std::string phone = newUser->phone;
    user->GetOTP(phone, DBCallback(this, [phone](bool ok, const std::string& reply) {
                     popupConfirmOTP::OnCodeRequestReply(ok, reply, popupConfirmOTP::Mode::Register, phone);
                 }));
}

void popupCreatAccount::OnConfirmOTP(const std::string& otp) {
    DBUser* user = dbUser();
    if (!user || !newUser) return;
    // Copied for the handler, which runs after the reply arrives and must use the values this
    // request was sent with.
    const NewUserInfo sent = *newUser;
    user->Register(otp, sent.phone, sent.mail, sent.accountName, sent.password,
                   DBCallback(this, [sent](bool ok, const std::string& reply) {
                       engine::Log::info(redactReply(reply));
                       if (!ok) {
                           engine::Log::info("dang ki tai khoan ko ok");
                           return;
                       }
                       ViewManager* vm = ViewManager::Find();
                       if (signinScript* signIn = vm ? vm->GetView<signinScript>() : nullptr)
                           signIn->Signin(sent.phone, sent.password, false);
                       auto parsed = ServerReply::parse(reply);
                       if (!parsed || !parsed->isSuccess()) {
                           engine::Log::info("OTP ko ok");
                           OTPHandler(parsed ? parsed->errorCode() : std::string());
                           return;
                       }
                       engine::Log::info("OTP ok");
                       if (!vm) return;
                       // Clears the registration mode, so a later confirm or resend in that popup
                       // cannot repeat the finished registration.
                       if (auto* otpPopup = vm->GetView<popupConfirmOTP>())
                           otpPopup->SetMode(popupConfirmOTP::Mode::None);
                       vm->Show<popupForceCreateUserInfo>(false);
                   }));
}

bool popupCreatAccount::CheckPhone(const std::string& phone) const {
    const std::string prefix = engine::substrCodePoints(phone, 0, kPhonePrefixLength);
    for (const std::string& entry : phoneVerify)
        if (engine::trim(entry) == prefix) return true;
    CustomToast::showTerm(AccountTerms::kWrongPhone);
    return false;
}

// The flags and the fields' display are reset together; if they disagreed, the first click on a
// show button would appear to do nothing. newUser is left alone, so coming back from the code
// popup empties the form but not the confirmed data.
void popupCreatAccount::onEnable() {
    clearInputs({phoneBody.get(), mail.get(), accountName.get(), password.get(), rePassword.get()});
    isShowPassword = isShowRePassword = false;
    showCharacters(password.get(), false);
    showCharacters(rePassword.get(), false);
}

// Only the references are passed on; newUser and phoneVerify hold plain values and need no entry.
void popupCreatAccount::remapReferences(const engine::Remap& r) {
    AccountPopup::remapReferences(r);
    r(btnConfirm);
    r(btnShowPassword);
    r(btnShowRePassword);
    r(phoneBody);
    r(mail);
    r(accountName);
    r(password);
    r(rePassword);
    r(phoneHead);
}

} // namespace kibo
