// Sign-up against the stateful account server: the form's checks, the password toggles and the whole way
// from the form to the account screen with the new child's profile.
#include <gtest/gtest.h>

#include "framework/core/LanguageScript.h"
#include "shell/account/AccountTest.h"
#include "shell/account/popupConfirmOTP.h"
#include "shell/account/popupCreatAccount.h"
#include "shell/account/popupForceCreateUserInfo.h"

namespace kibo::testing {
namespace {

struct SignUpCase {
    const char* name;
    const char* phone;
    const char* mail;
    const char* accountName;
    const char* password;
    const char* rePassword;
    const char* toast; // empty: the checks pass and a code is asked for
    const char* log;
};

class SignUpCheckTest : public AccountTest, public ::testing::WithParamInterface<SignUpCase> {};

// Each case goes in through the sign-in screen's register button, fills all five fields and
// presses confirm once. What follows splits on whether the case names a toast: a refused form
// stays on screen with no code request, while an accepted one leads to the one-time-password
// popup.
TEST_P(SignUpCheckTest, FirstFailingCheckOrACodeRequest) {
    const SignUpCase& c = GetParam();
    storeChild(4, Lang::ENG);
    openMenu();
    views()->Show(signInScreen(), false);
    signInScreen()->btnRegister->onClick().invoke();
    auto* form = views()->GetView<popupCreatAccount>();
    ASSERT_EQ(current(), form);
    form->phoneBody->setText(c.phone);
    form->mail->setText(c.mail);
    form->accountName->setText(c.accountName);
    form->password->setText(c.password);
    form->rePassword->setText(c.rePassword);
    form->btnConfirm->onClick().invoke();
    settle();

    // The values must be present for a refused form too. This is an ASSERT because the next line
    // dereferences the optional.
    ASSERT_TRUE(form->newUser);
    EXPECT_EQ(form->newUser->phone, c.phone) << "the values are kept before the checks";
    // Only code requests are picked out, so whatever else was asked of the server while the menu
    // opened cannot disturb the counts below.
    const auto requests = front.pathsAmong({APIString::GET_OTP});
    if (*c.toast) {
        EXPECT_TRUE(requests.empty());
        // Comparing the whole list proves that exactly one toast appeared, so the checks stop at
        // the first failure. MismatchBeforeAShortPhone has a short phone, an empty mail and an
        // empty name as well, yet only the mismatch may show.
        EXPECT_EQ(toasts(), std::vector<std::string>{translate(c.toast)});
        EXPECT_TRUE(logged(c.log));
        EXPECT_EQ(current(), form);
        return;
    }
    ASSERT_EQ(requests.size(), 1u);
    // The first field of the request must be the phone, character for character; its leading 0
    // would be lost if the number were ever handled as an integer.
    EXPECT_EQ(front.lastForm(APIString::GET_OTP).front(),
              (std::pair<std::string, std::string>{"phone", c.phone}))
        << "the phone as typed";
    EXPECT_TRUE(toasts().empty());
    auto* otp = views()->GetView<popupConfirmOTP>();
    EXPECT_EQ(current(), otp);
    EXPECT_TRUE(otp->isRegister);
    EXPECT_TRUE(logged("OTP ok"));
    EXPECT_FALSE(logged(c.password));
}

using T = AccountTerms;
// Most limits are tested from both sides: a phone of 8 characters fails and one of 9 passes, a
// name of 1 letter fails and one of 2 passes, a password of 4 fails and one of 5 passes. The
// Vietnamese values make sure that characters are counted and not bytes: "Ư" takes two bytes in
// UTF-8 but is one letter, and "mật4" takes more than four bytes but is still a four-character
// password. The mail cases refuse the ending "info" and accept "co.vn".
INSTANTIATE_TEST_SUITE_P(
    Rules, SignUpCheckTest,
    ::testing::Values(
        SignUpCase{"PasswordsDifferInOneCharacter", "0912345678", "mai@example.com", "Mai", "secret1",
                   "secret2", T::kPasswordMismatch, "nhap sai 2 lan pass"},
        SignUpCase{"MismatchBeforeAShortPhone", "091", "", "", "abcde", "abcdf", T::kPasswordMismatch,
                   "nhap sai 2 lan pass"},
        SignUpCase{"EightCharacterPhone", "09123456", "mai@example.com", "Mai", "secret", "secret",
                   T::kPhoneTooShort, "phone qua ngan"},
        SignUpCase{"NineCharacterPhone", "091234567", "mai@example.com", "Mai", "secret", "secret", "", ""},
        SignUpCase{"FourLetterLastPart", "0912345678", "mai@example.info", "Mai", "secret", "secret",
                   T::kBadMail, "mail sai dinh dang"},
        SignUpCase{"EmptyMail", "0912345678", "", "Mai", "secret", "secret", T::kBadMail,
                   "mail sai dinh dang"},
        SignUpCase{"TwoTwoLetterPartsAndVietnameseLetters", "0912345678", "lê.thị@trường.co.vn", "Mai",
                   "secret", "secret", "", ""},
        SignUpCase{"OneLetterName", "0912345678", "mai@example.com", "Ư", "secret", "secret",
                   T::kNameTooShort, "accname qua ngan"},
        SignUpCase{"TwoLetterName", "0912345678", "mai@example.com", "Mỹ", "secret", "secret", "", ""},
        SignUpCase{"FourCharacterPassword", "0912345678", "mai@example.com", "Mai", "mật4", "mật4",
                   T::kPasswordTooShort, "pass qua ngan"},
        SignUpCase{"FiveCharacterPassword", "0912345678", "mai@example.com", "Mai", "abcde", "abcde", "",
                   ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows the two masks through showing, hiding and reopening. The flags, the content types and
// the drawn text are checked separately, since a changed content type alone would not prove that
// the display was redrawn.
TEST_F(AccountTest, ShowPasswordTogglesAndReopeningMasksAgain) {
    storeChild(4, Lang::ENG);
    openMenu();
    views()->Show(signInScreen(), false);
    signInScreen()->btnRegister->onClick().invoke();
    auto* form = views()->GetView<popupCreatAccount>();
    using engine::ui::ContentType;
    for (auto* field : {form->password.get(), form->rePassword.get()})
        EXPECT_EQ(field->contentType(), ContentType::Password);
    // Seven characters, so the masked label below has to be seven asterisks.
    form->password->setText("hunter2");
    form->rePassword->setText("hunter2");
    // Reads the text that is drawn, not the field's own text(), so the expectations are about what
    // the user sees.
    auto label = [](engine::ui::InputField* f) { return f->textComponent()->text(); };
    EXPECT_EQ(label(form->password.get()), "*******");

    form->btnShowPassword->onClick().invoke();
    EXPECT_TRUE(form->isShowPassword);
    EXPECT_EQ(form->password->contentType(), ContentType::Standard);
    EXPECT_EQ(label(form->password.get()), "hunter2") << "the display is refreshed at once";
    EXPECT_EQ(form->rePassword->contentType(), ContentType::Password) << "each button flips its own field";
    form->btnShowRePassword->onClick().invoke();
    EXPECT_EQ(label(form->rePassword.get()), "hunter2");
    // The second press has to mask the same text again without its being typed anew.
    form->btnShowPassword->onClick().invoke();
    EXPECT_FALSE(form->isShowPassword);
    EXPECT_EQ(label(form->password.get()), "*******");

    // The repeated password is still shown when the popup closes, so finding it masked after
    // reopening proves the reset at activation. The first field would not prove that, as it was
    // masked again by its button.
    form->btnBack->onClick().invoke();
    signInScreen()->btnRegister->onClick().invoke();
    EXPECT_EQ(form->password->text(), "");
    EXPECT_EQ(form->rePassword->contentType(), ContentType::Password) << "a new form starts masked";
    EXPECT_FALSE(form->isShowRePassword);
}

// Runs form, code, registration, sign-in and first profile in one go. Each stage uses what the one
// before left behind, and the results are checked both in the server's records and in the device's
// preferences.
TEST_F(AccountTest, WholeSignUpToTheNewChildsProfile) {
    // The device starts in Vietnamese and the child is later given English, so the language check
    // near the end cannot pass on the starting value.
    storeChild(4, Lang::VI);
    openMenu();
    views()->Show(signInScreen(), false);
    signInScreen()->btnRegister->onClick().invoke();
    auto* form = views()->GetView<popupCreatAccount>();
    form->phoneBody->setText("0987654321");
    form->mail->setText("lan@example.com");
    form->accountName->setText("Lan");
    form->password->setText("new-secret");
    form->rePassword->setText("new-secret");
    form->btnConfirm->onClick().invoke();
    settle();

    auto* otp = views()->GetView<popupConfirmOTP>();
    ASSERT_EQ(current(), otp);
    EXPECT_NE(otp->textContent->text().find("0987654321"), std::string::npos) << otp->textContent->text();
    // The code is taken from the server's own record, which stands in for the message on the
    // phone. It must exist before it is dereferenced.
    const auto code = server.lastCode("0987654321");
    ASSERT_TRUE(code);
    // A leading zero is what makes the registration a real test: a code turned into a number on
    // the way would lose it and no longer match.
    ASSERT_EQ(code->front(), '0') << "the server's codes begin with 0";
    otp->otpInputField->setText(*code);
    otp->btnConfirm->onClick().invoke();
    settle();

    // The phone number serves as the login, so the account is looked up by it. The later checks
    // dereference the result.
    const auto created = server.accountByLogin("0987654321");
    ASSERT_TRUE(created) << "registered with the code as typed";
    EXPECT_EQ(created->email, "lan@example.com");
    EXPECT_EQ(created->fullName, "Lan");
    EXPECT_EQ(world.prefs.getInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 0), 1) << "the new account is signed in";
    // Compares the stored id with the server's, which ties the sign-in to the account just created
    // and not to data left on the device.
    EXPECT_EQ(world.prefs.getString(KiboAPI::ACCOUNT_ID_STRING), created->id);
    auto* forced = views()->GetView<popupForceCreateUserInfo>();
    ASSERT_EQ(current(), forced) << "the empty list opened the forced popup again";
    EXPECT_EQ(otp->mode(), popupConfirmOTP::Mode::None) << "the registration mode is cleared";
    EXPECT_EQ(forced->yearBornList.front(), "Năm sinh");

    forced->btnEng->getComponent<engine::ui::Button>()->onClick().invoke();
    // Cells count from 0 and picture names from 1, so cell 1 is the "avatar_2" expected in the
    // profile below.
    forced->avatarCells().at(1)->getComponent<engine::ui::Button>()->onClick().invoke();
    forced->babyNameField->setText("Bảo");
    // Row 0 of the list is its header, so value 5 is the fifth year in it.
    forced->babyAge->setValue(5); // 2022
    forced->btnConfirm->onClick().invoke();
    settle();

    ASSERT_EQ(current(), account());
    ASSERT_EQ(account()->subAccList.size(), 2u) << "the new tile and the add-profile tile";
    EXPECT_TRUE(marked(0));
    // The id comes from the device and the profile from the server, so a profile that was created
    // but not selected, or selected but not created, would fail here.
    const std::string profileId = world.prefs.getString(KiboAPI::SUB_ACCOUNT_ID);
    const auto profile = server.profile(profileId);
    ASSERT_TRUE(profile) << "the new profile is selected";
    EXPECT_EQ(profile->accountId, created->id);
    EXPECT_EQ(profile->fullname, "Bảo");
    EXPECT_EQ(profile->birthYear, 2022);
    EXPECT_EQ(profile->avatar, "avatar_2");
    EXPECT_EQ(profile->learnLang, "Lang-Eng");
    EXPECT_EQ(account()->subAccountAge(), 4);
    EXPECT_EQ(LanguageScript::current(), Lang::ENG) << "the profile's detail is applied";

    // Nothing secret in a log line or a preference.
    const std::string key = KiboAPI::GetSecretKey();
    // Covers the password, the one-time code and the session key. Every stored preference value is
    // searched for each of them, so a secret put under an unexpected key is found too.
    for (const std::string& secret : {std::string("new-secret"), *code, key}) {
        EXPECT_FALSE(logged(secret)) << secret;
        for (const auto& [k, value] : world.prefs.values())
            EXPECT_EQ(world.prefs.getString(k).find(secret), std::string::npos) << k;
    }
}

// Two ways for a registration to fail. A refusal by the server is followed by a sign-in with the
// same phone and password; a failed connection is not.
TEST_F(AccountTest, ARefusedRegistrationStillSignsInAndShowsItsToast) {
    storeChild(4, Lang::ENG);
    // The account already exists with this phone and password, so the sign-in after the refusal
    // can succeed. It also has a profile, so the forced profile popup has no reason to open.
    server.addProfile(server.addAccount("0912345678", "mai@example.com", "pw-1234", "Mai"), "Na",
                      kTestYear - 4);
    openMenu();
    auto* form = views()->GetView<popupCreatAccount>();
    // Sets the kept values directly in place of filling the form, because the step after the code
    // works from them.
    form->newUser = popupCreatAccount::NewUserInfo{"0912345678", "mai@example.com", "Mai", "pw-1234"};
    front.answerWith(APIString::CREATE_ACCOUNT,
                     engine::testing::LoopbackResponse::json(R"({"status":"0","error":{"code":"126"}})"));
    views()->Show(signInScreen(), false);
    // The code's value plays no part, since the reply to the registration is scripted above.
    form->OnConfirmOTP("1");
    settle();
    EXPECT_TRUE(logged("OTP ko ok"));
    EXPECT_EQ(toasts(), std::vector<std::string>{translate(AccountTerms::kOtpWrong)});
    EXPECT_EQ(world.prefs.getInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 0), 1)
        << "the typed phone and password sign in";
    EXPECT_EQ(current(), signInScreen()) << "no profile popup; the sign-in switches no screen";

    // Without a connection the registration ends there.
    world.prefs.setInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 0);
    front.answerWith(APIString::CREATE_ACCOUNT, serverError());
    // Forgets the sign-in request of the first half, which would otherwise be counted in the check
    // that none is sent now.
    front.clearRecord();
    form->OnConfirmOTP("1");
    settle();
    EXPECT_TRUE(logged("dang ki tai khoan ko ok"));
    EXPECT_TRUE(front.pathsAmong({APIString::LOGIN}).empty());
}

} // namespace
} // namespace kibo::testing
