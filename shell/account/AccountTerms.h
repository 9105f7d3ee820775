// Localization terms of the account screens and popups, and the account-change notice to the screens that
// follow the account.
#pragma once

#include "engine/platform/Localization.h"
#include "shell/menu/View.h"

namespace kibo {

// Holds the keys under which the account texts are looked up, so that screens and the translation
// table name a text by the same constant. addAccountTerms pairs each key with its English and
// Vietnamese text, and code that shows a toast passes the key, not the translated text. Editing a
// string here therefore changes a lookup key: any place that spells the old key out literally
// stops matching. For most terms the edit also changes the English wording, because the table
// reuses the constant for it.
struct AccountTerms {
    // Toasts.
    static constexpr const char* kAccountEmpty = "Phone number or Email is empty";
    static constexpr const char* kPasswordEmpty = "Password is empty";
    static constexpr const char* kWrongLogin = "Username or password is incorrect";
    static constexpr const char* kError = "Error";
    // This key isn't the displayed English text: the table maps it to "Update done". To reword the
    // message, edit the table row and leave the key alone.
    static constexpr const char* kUpdateDone = "Update succes";
    // The adjacent literals join into one key, so the space before the closing quote of the first
    // part belongs to it. Dropping it would give "againin 24 hours" and a different key.
    static constexpr const char* kOtpTooMany =
        "You have taken OTP more than allowed in 1 day. Please try again "
        "in 24 hours";
    static constexpr const char* kOtpWrongTooOften =
        "You have entered the wrong OTP too many times. Please wait "
        "10 minutes and try again";
    // The waiting times in these one-time-password texts are wording only; no timer reads them. A
    // changed limit has to be edited here, in the Vietnamese column of the table and in the log
    // line of the refusal table in OtpCodes.cpp.
    static constexpr const char* kOtpWait = "Please wait 5 minutes to get OTP";
    static constexpr const char* kOtpFailed = "An error occurred, please try again";
    static constexpr const char* kOtpExpired = "The OTP has expired. Please get OTP again and try again";
    static constexpr const char* kOtpWrong = "You have entered the wrong OTP. Please enter the correct OTP";
    static constexpr const char* kPasswordMismatch =
        "Confirm password does not match. Please re-enter your password";
    static constexpr const char* kPhoneTooShort = "The phone number is too short";
    static constexpr const char* kBadMail = "Invalid email address, please re-enter";
    static constexpr const char* kNameTooShort = "Account name is too short";
    static constexpr const char* kPasswordTooShort = "Password is too short";
    static constexpr const char* kWrongPhone = "Wrong phone number";
    // For input that may be either a phone number or an email; kPhoneTooShort is the text for a
    // phone number alone.
    static constexpr const char* kAccountTooShort = "Phone or Mail too short";
    // Kept apart from kPasswordMismatch, which has a longer text and its own translation. Merging
    // the two would change what one of the messages says.
    static constexpr const char* kNewPasswordMismatch = "Password not match";
    static constexpr const char* kNewPasswordTooShort = "New password too short";
    static constexpr const char* kPasswordChanged = "Change password successfully";
    static constexpr const char* kPasswordNotChanged = "Change password not successfully";
    // This term and the three after it are the profile popup's form checks, listed in the order in
    // which its confirm handler makes them.
    static constexpr const char* kNoLanguage = "Haven't chosen a language yet";
    static constexpr const char* kNoAvatar = "Haven't selected an avatar yet";
    static constexpr const char* kChildNameTooShort = "Baby's name too short";
    static constexpr const char* kNoBirthYear = "Haven't selected the year of birth";
    // Labels and titles.
    static constexpr const char* kSignInTitle = "Sign in to your account";
    static constexpr const char* kAccountHint = "Phone number or e-mail";
    static constexpr const char* kPasswordHint = "Password";
    static constexpr const char* kPhoneHint = "Phone number";
    static constexpr const char* kMailHint = "E-mail address";
    static constexpr const char* kNameHint = "Account name";
    static constexpr const char* kRePasswordHint = "Password again";
    static constexpr const char* kNewPasswordHint = "New password";
    static constexpr const char* kChildNameHint = "Child's name";
    static constexpr const char* kCodeHint = "Code";
    static constexpr const char* kSignIn = "Sign in";
    static constexpr const char* kRegister = "Create an account";
    static constexpr const char* kForgetPassword = "Forgot your password?";
    static constexpr const char* kSignOut = "Sign out";
    static constexpr const char* kChangePassword = "Change password";
    static constexpr const char* kUpdateInfo = "Update";
    static constexpr const char* kChildren = "Children";
    static constexpr const char* kForgetTitle = "Reset your password";
    // The title and the kChangePassword label differ in English but share one Vietnamese text, so
    // a mix-up of the two shows only in English.
    static constexpr const char* kChangeTitle = "Change your password";
    static constexpr const char* kOtpTitle = "Enter the code we sent you";
    static constexpr const char* kConfirm = "Confirm";
    static constexpr const char* kResend = "Send again";
    static constexpr const char* kOtpSentTo = "The code was sent to";
    static constexpr const char* kShow = "Show";
    static constexpr const char* kSignUpTitle = "New account";
    static constexpr const char* kProfileTitle = "A new child profile";
    static constexpr const char* kFirstProfileTitle = "Add your child's profile";
};

// Add the terms to `table`, keeping texts it already has.
void addAccountTerms(engine::Localization& table);

// Tell every registered AccountFollower of the menu scene about `change`.
void notifyAccountFollowers(AccountChange change);

} // namespace kibo
