// Signing in through the sign-in screen against the stateful account server.
#include <gtest/gtest.h>

#include "framework/core/PrefsExtra.h"
#include "shell/account/AccountTest.h"
#include "shell/account/popupChangePassword.h"
#include "shell/account/popupCreatAccount.h"

namespace kibo::testing {
namespace {

using engine::testing::LoopbackResponse;

// One attempt and its outcome. A non-empty reply replaces the server's answer; requested is false
// only where the local check refuses the input before the server is asked.
struct SigninCase {
    const char* name;
    const char* account;
    const char* password;
    // A scripted Login reply (empty: the server's own answer).
    const char* reply;
    bool requested;
    const char* toast; // empty: none
    bool signedIn;
};

class SigninTest : public AccountTest, public ::testing::WithParamInterface<SigninCase> {};

// Runs one attempt from the menu bar to its end. The checks up to the early return hold for every
// case; those after it need a session.
TEST_P(SigninTest, ToastRequestKeysEventAndScreen) {
    const SigninCase& c = GetParam();
    storeChild(4, Lang::ENG);
    const std::string id = server.addAccount("0912345678", "mai@example.com", "secret-pw", "Mai");
    server.addProfile(id, "Na", kTestYear - 4, "avatar_1", "Lang-Eng");
    // Set to true beforehand so that the false expected after signing in can only come from the
    // sign-in itself.
    PrefsExtra::SetBool(KiboAPI::ISAGECHANGE, true);
    if (*c.reply) front.answerWith(APIString::LOGIN, LoopbackResponse::json(c.reply));
    // Chosen by the case's name because a failed connection is not a JSON text that the reply
    // field could hold.
    if (std::string(c.name) == "NoConnection") front.answerWith(APIString::LOGIN, serverError());
    openMenu();
    menuBarScript* bar = views()->menuBar->getComponent<menuBarScript>();
    ASSERT_TRUE(bar->btnAccount->activeSelf()) << "the bar's account button is back";
    // With nobody signed in, the bar's account button has to lead to the sign-in screen, which the
    // next line requires.
    bar->OnAccountButtonClick();
    ASSERT_EQ(current(), signInScreen());

    signInScreen()->account->setText(c.account);
    signInScreen()->password->setText(c.password);
    EXPECT_EQ(signInScreen()->password->contentType(), engine::ui::ContentType::Password);
    signInScreen()->btnSignin->onClick().invoke();
    settle();

    EXPECT_EQ(front.pathsAmong({APIString::LOGIN}).size(), c.requested ? 1u : 0u);
    const auto shown = toasts();
    if (*c.toast)
        EXPECT_EQ(shown, std::vector<std::string>{translate(c.toast)});
    else
        EXPECT_TRUE(shown.empty()) << shown.front();
    // The default of 0 makes a status that was never written count as signed out.
    EXPECT_EQ(world.prefs.getInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 0), c.signedIn ? 1 : 0);
    EXPECT_EQ(bar->status, c.signedIn ? 1 : 0) << "the bar follows the sign-in event";
    // The cast gives both branches of the conditional a common type, as the two screens are of
    // different classes derived from View.
    EXPECT_EQ(current(), c.signedIn ? static_cast<View*>(account()) : signInScreen());
    if (!c.signedIn) return;

    EXPECT_EQ(world.prefs.getString(KiboAPI::ACCOUNT_ID_STRING), id);
    EXPECT_FALSE(PrefsExtra::GetBool(KiboAPI::ISAGECHANGE));
    const std::string key = KiboAPI::GetSecretKey();
    // The stored key must be one the server knows as a session, not merely some non-empty text.
    EXPECT_TRUE(server.isSession(key));
    EXPECT_FALSE(world.prefs.hasKey(KiboAPI::SECRET_KEY_STRING)) << "the credential is no preference";
    for (const char* k :
         {KiboAPI::ACCOUNT_DATA_STRING, KiboAPI::SUB_ACCOUNT_LIST_STRING, KiboAPI::ACCOUNT_ID_STRING})
        EXPECT_EQ(world.prefs.getString(k).find(key), std::string::npos) << k;
    EXPECT_FALSE(logged(key)) << "the credential is in no log line";
    EXPECT_FALSE(logged("secret-pw"));
    // The sign-in event rebuilt the account screen from the server.
    EXPECT_EQ(accountRequests(),
              (std::vector<std::string>{APIString::GET_USER_DETAIL, APIString::ALL_ACCOUNT_LIST,
                                        APIString::DETAIL_SUB_ACCOUNT_URL}));
    // The account has one profile, and the add-profile tile makes two.
    EXPECT_EQ(account()->subAccList.size(), 2u);
}

// WrongPassword043 gets its refusal from the server itself, while 042, 041 and 099 are scripted.
// 099 is not in the refusal table, so it shows no toast. NoCredentialInTheReply reports success
// but lacks the key, and must still end signed out.
INSTANTIATE_TEST_SUITE_P(
    Cases, SigninTest,
    ::testing::Values(
        SigninCase{"EmptyAccount", "", "secret-pw", "", false, AccountTerms::kAccountEmpty, false},
        SigninCase{"EmptyPassword", "0912345678", "", "", false, AccountTerms::kPasswordEmpty, false},
        SigninCase{"Accepted", "0912345678", "secret-pw", "", true, "", true},
        SigninCase{"ByEmail", "mai@example.com", "secret-pw", "", true, "", true},
        SigninCase{"WrongPassword043", "0912345678", "nope", "", true, AccountTerms::kWrongLogin, false},
        SigninCase{"Code042", "0912345678", "x", R"({"status":"0","error":{"code":"042"}})", true,
                   AccountTerms::kPasswordEmpty, false},
        SigninCase{"Code041", "0912345678", "x", R"({"status":"0","error":{"code":"041"}})", true,
                   AccountTerms::kAccountEmpty, false},
        SigninCase{"Code099", "0912345678", "x", R"({"status":"0","error":{"code":"099"}})", true, "", false},
        SigninCase{"NoCredentialInTheReply", "0912345678", "x", R"({"status":"1","data":{"id":"1"}})", true,
                   "", false},
        SigninCase{"NoConnection", "0912345678", "secret-pw", "", true, AccountTerms::kError, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Visits both popups from the sign-in screen, then opens the password popup a second time from the
// account screen, where it must change its title.
TEST_F(AccountTest, TheSignInScreensWaysAndItsEmptiedInputs) {
    storeChild(4, Lang::ENG);
    openMenu();
    views()->Show(signInScreen(), false);
    // Gives the input some text, so that finding it empty after coming back means something.
    signInScreen()->account->setText("0912");
    signInScreen()->btnForgetPassword->onClick().invoke();
    auto* password = views()->GetView<popupChangePassword>();
    ASSERT_EQ(current(), password);
    EXPECT_TRUE(password->FPText->activeSelf());
    EXPECT_FALSE(password->CPText->activeSelf());
    EXPECT_FALSE(views()->menuBar->activeSelf());
    password->btnBack->onClick().invoke();
    EXPECT_EQ(current(), signInScreen());
    EXPECT_EQ(signInScreen()->account->text(), "") << "emptied at each activation";

    signInScreen()->btnRegister->onClick().invoke();
    EXPECT_EQ(current(), views()->GetView<popupCreatAccount>());
    // Leaves the sign-up popup, so the second half does not start on top of it.
    views()->ShowLastView();

    // Signed in, the account screen's password change shows the other title.
    signIn();
    runner()->isAccInfoGetFromInternet = true;
    openMenu();
    views()->Show(account(), false);
    // The popup was last opened for a forgotten password, so the titles must swap; the earlier
    // mode may not linger.
    account()->btnchangePassword->onClick().invoke();
    EXPECT_EQ(current(), password = views()->GetView<popupChangePassword>());
    EXPECT_FALSE(password->FPText->activeSelf());
    EXPECT_TRUE(password->CPText->activeSelf());
}

} // namespace
} // namespace kibo::testing
