// Password reset and change against the stateful account server: the checks, the fields sent for a phone
// number and for an e-mail address, the replies and the screen afterwards.
#include <gtest/gtest.h>

#include "shell/account/AccountTest.h"
#include "shell/account/popupChangePassword.h"
#include "shell/account/popupConfirmOTP.h"
#include "shell/server/DeviceHelper.h"

namespace kibo::testing {
namespace {

using engine::testing::LoopbackResponse;

struct PasswordCase {
    const char* name;
    const char* account;
    const char* newPass;
    const char* reNewPass;
    const char* toast; // empty: a code is asked for
    const char* log;
};

// Each row sets up its own server and menu, so no toast or log line of an earlier row can satisfy
// a check here.
class PasswordCheckTest : public AccountTest, public ::testing::WithParamInterface<PasswordCase> {};

// Rows with a toast must stop on the form without any code request; the passing row goes on to the
// request's fields and the code popup.
TEST_P(PasswordCheckTest, FirstFailingCheckOrACodeRequest) {
    const PasswordCase& c = GetParam();
    storeChild(4, Lang::ENG);
    // This phone is the one typed by the passing row, which needs an account to reset.
    server.addAccount("0912345678", "mai@example.com", "old-pw", "Mai");
    openMenu();
    views()->Show(signInScreen(), false);
    signInScreen()->btnForgetPassword->onClick().invoke();
    auto* popup = views()->GetView<popupChangePassword>();
    popup->account->setText(c.account);
    popup->newPass->setText(c.newPass);
    popup->reNewPass->setText(c.reNewPass);
    popup->btnConfirm->onClick().invoke();
    settle();
    // An empty toast marks the passing row: the first character is then the terminating zero and
    // the branch is skipped.
    if (*c.toast) {
        EXPECT_TRUE(front.pathsAmong({APIString::GET_OTP}).empty());
        // Comparing the whole list, not just its last entry, proves that a single check reported
        // and that the later ones did not run.
        EXPECT_EQ(toasts(), std::vector<std::string>{translate(c.toast)});
        EXPECT_TRUE(logged(c.log));
        EXPECT_EQ(current(), popup);
        return;
    }
    const auto form = front.lastForm(APIString::GET_OTP);
    ASSERT_FALSE(form.empty());
    // For 0912345678 the first field must therefore hold 912345678.
    EXPECT_EQ(form.front().second, std::string(c.account).substr(1))
        << "the phone without its first character";
    EXPECT_EQ(form.back(), (std::pair<std::string, std::string>{"type_otp", "forget-otp"}));
    EXPECT_EQ(current(), views()->GetView<popupConfirmOTP>());
    // The new password must not reach the log while the code is being requested.
    EXPECT_FALSE(logged(c.newPass));
}

using T = AccountTerms;
// In UTF-8 the account Ơn takes three bytes and the password ắư five, yet both count as two
// characters. A length check that counted bytes would let them pass the limit of two, so these
// rows pin the counting by characters. The rows around them mark the boundary: "ab" fails and
// "abc" passes.
INSTANTIATE_TEST_SUITE_P(Rules, PasswordCheckTest,
                         ::testing::Values(PasswordCase{"TwoCharacterAccount", "09", "abc", "abc",
                                                        T::kAccountTooShort, "account qua ngan"},
                                           PasswordCase{"TwoLetterVietnameseAccount", "Ơn", "abc", "abc",
                                                        T::kAccountTooShort, "account qua ngan"},
                                           PasswordCase{"NoMatch", "0912345678", "abc", "abd",
                                                        T::kNewPasswordMismatch, "Mật khẩu không trùng khớp"},
                                           PasswordCase{"TwoCharacterPassword", "0912345678", "ab", "ab",
                                                        T::kNewPasswordTooShort, "Mật khẩu mới quá ngắn"},
                                           PasswordCase{"TwoVietnameseLetters", "0912345678", "ắư", "ắư",
                                                        T::kNewPasswordTooShort, "Mật khẩu mới quá ngắn"},
                                           PasswordCase{"ThreeCharacterPassword", "0912345678", "abc", "abc",
                                                        "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ResetCase {
    const char* name;
    const char* account; // as typed
    // Chooses the screen the popup is opened from, and so the one that must be showing after a
    // successful change.
    bool signedIn;
};

class ResetTest : public AccountTest, public ::testing::WithParamInterface<ResetCase> {};

// One run walks through a refused code, an accepted code and a failing server in that order. The
// later steps rely on the state left by the earlier ones.
TEST_P(ResetTest, FieldsSentAndTheScreenAfterwards) {
    const ResetCase& c = GetParam();
    storeChild(4, Lang::ENG);
    // Both branches must leave an account reachable as 0912345678, because the stored password is
    // read back under that phone near the end.
    if (c.signedIn) {
        signIn();
        runner()->isAccInfoGetFromInternet = true;
    } else {
        server.addAccount("0912345678", "mai@example.com", "pw", "Mai");
    }
    openMenu();
    auto* popup = views()->GetView<popupChangePassword>();
    if (c.signedIn) {
        views()->Show(account(), false);
        account()->btnchangePassword->onClick().invoke();
    } else {
        views()->Show(signInScreen(), false);
        signInScreen()->btnForgetPassword->onClick().invoke();
    }
    ASSERT_EQ(current(), popup);
    popup->account->setText(c.account);
    popup->newPass->setText("brand-new");
    popup->reNewPass->setText("brand-new");
    popup->btnConfirm->onClick().invoke();
    settle();
    auto* otp = views()->GetView<popupConfirmOTP>();
    ASSERT_EQ(current(), otp);
    // The popup's message has to name the account as it was typed, phone or mail address.
    EXPECT_NE(otp->textContent->text().find(c.account), std::string::npos);
    // The assertion guards the dereferences of the code further down.
    const auto code = server.lastCode(c.account);
    ASSERT_TRUE(code);

    // A wrong code: the server refuses, the popup stays.
    otp->otpInputField->setText("1");
    otp->btnConfirm->onClick().invoke();
    settle();
    EXPECT_EQ(toasts(), std::vector<std::string>{translate(T::kPasswordNotChanged)});
    EXPECT_TRUE(logged("doi mat khau ko ok"));
    EXPECT_EQ(current(), otp);

    // No second code request is needed: the refusal left the popup open in its mode, and
    // popupChangePassword still holds the account and password of the confirm.
    otp->otpInputField->setText(*code);
    otp->btnConfirm->onClick().invoke();
    settle();
    const bool phone = c.account[0] == '0';
    // The comparison covers the order of the fields as well as their values. Here the phone keeps
    // its leading 0, unlike in the code request, where it is dropped.
    EXPECT_EQ(front.lastForm(APIString::FORGET_PASSWORD),
              (engine::HttpFields{{"appKey", kTestAppKey},
                                  {"hdh", "2"},
                                  {"app_id", "kibo"},
                                  {"device_id", DeviceHelper::MyGUID()},
                                  {"otp", *code},
                                  {phone ? "phone" : "email", c.account},
                                  {"full_name", ""},
                                  {"password", "brand-new"}}));
    // Looked up by phone in the mail row too, so a reset by mail address must change the same
    // account.
    EXPECT_EQ(server.accountByLogin("0912345678")->password, "brand-new");
    // Only the last toast counts, since the list still holds the one of the refused code.
    EXPECT_EQ(toasts().back(), translate(T::kPasswordChanged));
    EXPECT_TRUE(logged("doi mat khau ok"));
    // With the mode cleared, another confirm in this popup would start no flow.
    EXPECT_EQ(otp->mode(), popupConfirmOTP::Mode::None);
    // The cast gives both arms of the conditional a common type, because the two screens are of
    // different classes.
    EXPECT_EQ(current(), c.signedIn ? static_cast<View*>(account()) : signInScreen());
    EXPECT_FALSE(logged("brand-new"));
    EXPECT_FALSE(logged(*code));

    // Without a connection only the log says so.
    const size_t shown = toasts().size();
    // The flow is called directly from here on: the popup's mode is None by now, so its confirm
    // button would no longer reach it.
    front.answerWith(APIString::FORGET_PASSWORD, serverError());
    popup->OnConfirmOTp("5");
    settle();
    EXPECT_EQ(toasts().size(), shown);
    // The text that was a toast for the refused code is expected in the log this time.
    EXPECT_TRUE(logged(translate(T::kPasswordNotChanged)));
}

INSTANTIATE_TEST_SUITE_P(Accounts, ResetTest,
                         ::testing::Values(ResetCase{"ByPhoneSignedOut", "0912345678", false},
                                           ResetCase{"ByMailSignedOut", "mai@example.com", false},
                                           ResetCase{"ByPhoneSignedIn", "0912345678", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kibo::testing
