// The one-time-password popup: code requests of each flow and their replies, the mode when flows switch,
// resend and the history, the code typed, and the countdown.
#include <gtest/gtest.h>

#include "shell/account/AccountTest.h"
#include "shell/account/popupChangePassword.h"
#include "shell/account/popupConfirmOTP.h"
#include "shell/account/popupCreatAccount.h"

namespace kibo::testing {
namespace {

using engine::testing::LoopbackResponse;
using Mode = popupConfirmOTP::Mode;

// Drives the real forms of all three flows up to the point where the reply to the code request has
// been handled, so that each test can start from there.
class OtpTest : public AccountTest {
protected:
    popupConfirmOTP* otp() const { return views()->GetView<popupConfirmOTP>(); }
    popupCreatAccount* signUp() const { return views()->GetView<popupCreatAccount>(); }
    popupChangePassword* password() const { return views()->GetView<popupChangePassword>(); }

    // Open the flow's form from its screen and confirm it with valid values.
    void request(Mode flow) {
        // The contact update calls the screen's handler directly and types nothing, so it works
        // with whatever the account screen already shows.
        if (flow == Mode::UpdateInfo) {
            views()->Show(account(), false);
            account()->OnUpdateInfoButtonClick();
        } else if (flow == Mode::Register) {
            views()->Show(signInScreen(), false);
            signInScreen()->btnRegister->onClick().invoke();
            // This phone differs from the 0912345678 used for the reset, so the codes of the two
            // flows can be told apart on the server.
            signUp()->phoneBody->setText("0987654321");
            signUp()->mail->setText("lan@example.com");
            signUp()->accountName->setText("Lan");
            signUp()->password->setText("lan-secret");
            signUp()->rePassword->setText("lan-secret");
            signUp()->btnConfirm->onClick().invoke();
        } else {
            views()->Show(signInScreen(), false);
            signInScreen()->btnForgetPassword->onClick().invoke();
            password()->account->setText("0912345678");
            password()->newPass->setText("fresh-pw");
            password()->reNewPass->setText("fresh-pw");
            password()->btnConfirm->onClick().invoke();
        }
        // Callers look at the screen, toasts and log straight after this method, so the request
        // has to be finished here.
        settle();
    }
};

struct ReplyCase {
    const char* name;
    Mode flow;
    // The code request's answer: empty the server's own; "down" a failing server.
    const char* reply;
    const char* toast; // empty: none
    // When false, the form that sent the request must still be the current screen.
    bool opens;
};

class OtpReplyTest : public OtpTest, public ::testing::WithParamInterface<ReplyCase> {};

// The answer is scripted before the form is confirmed, because request() sends the code request
// and waits for its reply in one go.
TEST_P(OtpReplyTest, ToastOrThePopupInItsMode) {
    const ReplyCase& c = GetParam();
    storeChild(4, Lang::ENG);
    if (c.flow == Mode::UpdateInfo) {
        signIn();
        runner()->isAccInfoGetFromInternet = true;
    } else {
        server.addAccount("0912345678", "mai@example.com", "old-pw", "Mai");
    }
    openMenu();
    otp()->SetMode(Mode::UpdateInfo); // a mode left from an earlier flow
    // Wrapping the reply in std::string compares the text; two plain character pointers would
    // compare addresses.
    if (std::string(c.reply) == "down")
        front.answerWith(APIString::GET_OTP, serverError());
    else if (*c.reply)
        front.answerWith(APIString::GET_OTP, LoopbackResponse::json(c.reply));
    request(c.flow);
    // The three views are of different classes, so each arm is cast to the common base.
    View* form = c.flow == Mode::UpdateInfo ? static_cast<View*>(account())
                 : c.flow == Mode::Register ? static_cast<View*>(signUp())
                                            : static_cast<View*>(password());

    const auto shown = toasts();
    if (*c.toast) {
        EXPECT_EQ(shown, std::vector<std::string>{translate(c.toast)});
    } else {
        // The streamed shown.front() is evaluated only if the expectation fails, that is, when the
        // list has an entry.
        EXPECT_TRUE(shown.empty()) << shown.front();
    }
    // Stops the test on the wrong screen, since the mode says nothing useful if the popup did not
    // open.
    ASSERT_EQ(current(), c.opens ? static_cast<View*>(otp()) : form);
    if (c.opens) {
        EXPECT_EQ(otp()->mode(), c.flow) << "the flow sets its flag and clears the others";
    }
    // The three lines match the three exits of OnCodeRequestReply: a failed request, a refusal and
    // a success. The contact update is left out of this check.
    if (c.flow != Mode::UpdateInfo) {
        const char* log = std::string(c.reply) == "down" ? "unsuccess" : c.opens ? "OTP ok" : "OTP ko ok";
        EXPECT_TRUE(logged(log)) << log;
    }
}

// Code 123 is the special row: a refusal without a toast. The form must stay, and the log must
// still say "OTP ko ok", which tells it apart from a failed connection that also shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Replies, OtpReplyTest,
    ::testing::Values(ReplyCase{"SignUpOpens", Mode::Register, "", "", true},
                      ReplyCase{"SignUpNoConnection", Mode::Register, "down", "", false},
                      ReplyCase{"SignUpCode122", Mode::Register, R"({"status":"0","error":{"code":"122"}})",
                                AccountTerms::kOtpWait, false},
                      ReplyCase{"SignUpCode123ShowsNothing", Mode::Register,
                                R"({"status":"0","error":{"code":"123"}})", "", false},
                      ReplyCase{"ResetOpens", Mode::ForgetPassword, "", "", true},
                      ReplyCase{"ResetCode120", Mode::ForgetPassword,
                                R"({"status":"0","error":{"code":"120"}})", AccountTerms::kOtpTooMany, false},
                      ReplyCase{"ResetNoConnection", Mode::ForgetPassword, "down", "", false},
                      ReplyCase{"UpdateOpens", Mode::UpdateInfo, "", "", true},
                      ReplyCase{"UpdateCode124", Mode::UpdateInfo, R"({"status":"0","error":{"code":"124"}})",
                                AccountTerms::kOtpFailed, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The registration form still holds its confirmed user after the back steps, as its onEnable
// empties only the inputs. A code routed by a leftover registration mode would therefore really
// send a create-account request.
TEST_F(OtpTest, ARegistrationLeftWithBackThenAResetTheCodeGoesToTheReset) {
    storeChild(4, Lang::ENG);
    server.addAccount("0912345678", "mai@example.com", "old-pw", "Mai");
    openMenu();
    request(Mode::Register);
    ASSERT_EQ(current(), otp());
    // Two steps back are needed: the first leaves the code popup for the form, the second leaves
    // the form for the sign-in screen.
    otp()->btnBack->onClick().invoke();
    EXPECT_EQ(current(), signUp());
    signUp()->btnBack->onClick().invoke();
    EXPECT_EQ(current(), signInScreen());

    request(Mode::ForgetPassword);
    ASSERT_EQ(current(), otp());
    EXPECT_EQ(otp()->mode(), Mode::ForgetPassword);
    // Asked for by the reset's phone, so it cannot be the code sent to the abandoned registration.
    const auto code = server.lastCode("0912345678");
    ASSERT_TRUE(code);
    otp()->otpInputField->setText(*code);
    otp()->btnConfirm->onClick().invoke();
    settle();
    // No create-account request, one reset request and the changed password together show that the
    // code reached the reset alone.
    EXPECT_TRUE(front.pathsAmong({APIString::CREATE_ACCOUNT}).empty());
    EXPECT_EQ(front.pathsAmong({APIString::FORGET_PASSWORD}).size(), 1u);
    EXPECT_EQ(server.accountByLogin("0912345678")->password, "fresh-pw");
}

// A resend succeeds through the same reply path as the first request, so it opens the popup again
// on top of itself. That is why the entry is emptied and why one extra step back is needed.
TEST_F(OtpTest, ResendAsksTheFlowOfTheModeAndPutsThePopupOnTheHistory) {
    storeChild(4, Lang::ENG);
    server.addAccount("0912345678", "mai@example.com", "old-pw", "Mai");
    openMenu();
    for (Mode flow : {Mode::Register, Mode::ForgetPassword}) {
        SCOPED_TRACE(flow == Mode::Register ? "registration" : "password reset");
        request(flow);
        ASSERT_EQ(current(), otp());
        // Kept to show afterwards that the resend produced a different code.
        const auto first = server.lastCode(flow == Mode::Register ? "0987654321" : "0912345678");
        otp()->otpInputField->setText("99");
        // Two seconds bring timeLeft down to about 298, so the later check for more than 299
        // passes only if the countdown was restarted.
        advance(2);
        // Drops the first code request from the record, so the count of one below belongs to the
        // resend.
        front.clearRecord();
        otp()->btnResendOTP->onClick().invoke();
        settle();
        EXPECT_EQ(front.pathsAmong({APIString::GET_OTP}).size(), 1u);
        // The last field tells the requests apart: "kibo" for a registration, "forget-otp" for a
        // reset.
        EXPECT_EQ(front.lastForm(APIString::GET_OTP).back().second,
                  flow == Mode::Register ? "kibo" : "forget-otp")
            << "the code request of the mode";
        EXPECT_NE(server.lastCode(flow == Mode::Register ? "0987654321" : "0912345678"), first);
        EXPECT_EQ(current(), otp());
        EXPECT_EQ(otp()->mode(), flow);
        EXPECT_EQ(otp()->otpInputField->text(), "") << "reopened: the entry is emptied";
        EXPECT_GT(otp()->timeLeft, popupConfirmOTP::kCountdownSeconds - 1);

        // Back shows the popup once more, then the form.
        otp()->btnBack->onClick().invoke();
        EXPECT_EQ(current(), otp());
        otp()->btnBack->onClick().invoke();
        EXPECT_EQ(current(), flow == Mode::Register ? static_cast<View*>(signUp()) : password());
        // Leaves the form too, so the next round does not start on top of this one.
        views()->ShowLastView();
    }
}

// Checks the parsing alone first, then the whole way from the input field to the "otp" field of
// the registration request.
TEST_F(OtpTest, TheCodeAsTyped) {
    struct Typed {
        const char* text;
        std::optional<std::string> code;
    };
    for (const Typed& t :
         {Typed{"0123", "0123"}, Typed{" 123 ", "123"}, Typed{"12a", std::nullopt}, Typed{"-5", std::nullopt},
          Typed{"+5", std::nullopt}, Typed{" ", std::nullopt}, Typed{"1 2", std::nullopt}})
        EXPECT_EQ(popupConfirmOTP::typedCode(t.text), t.code) << t.text;

    // Through the popup to the registration: the digits as typed, or nothing.
    storeChild(4, Lang::ENG);
    openMenu();
    // Filled in directly because OnConfirmOTP does nothing without a confirmed user; this spares
    // the form and the code request.
    signUp()->newUser = popupCreatAccount::NewUserInfo{"0987654321", "lan@example.com", "Lan", "lan-secret"};
    // With a failing server the registration ends at its first check of the reply, so no sign-in
    // and no change of screen follows between the rounds.
    front.answerWith(APIString::CREATE_ACCOUNT, serverError());
    for (Mode mode : {Mode::Register, Mode::None})
        for (const char* typed : {"0123", "-5"}) {
            SCOPED_TRACE(typed);
            otp()->SetMode(mode);
            front.clearRecord();
            otp()->otpInputField->setText(typed);
            otp()->btnConfirm->onClick().invoke();
            settle();
            const auto form = front.lastForm(APIString::CREATE_ACCOUNT);
            // Of the four combinations only Register with 0123 sends a request: typedCode rejects
            // -5 in either mode, and Mode::None reaches no flow.
            if (mode == Mode::None || typed[0] == '-') {
                EXPECT_TRUE(front.paths().empty()) << "no mode or no code: no request";
                continue;
            }
            auto field =
                std::find_if(form.begin(), form.end(), [](const auto& f) { return f.first == "otp"; });
            // The iterator must be valid before it is dereferenced on the next line.
            ASSERT_NE(field, form.end());
            EXPECT_EQ(field->second, "0123");
        }
}

// The first half checks the text for fixed times, the second the running popup from activation to
// the end and the restart.
TEST_F(OtpTest, TheCountdown) {
    struct At {
        float left;
        const char* shown;
    };
    // The rows sit on both sides of the steps: 299.0 gives 300 whole seconds, 298.99 gives 299.
    // Just above zero still counts as the last second, just below it as none.
    for (const At& a : {At{299.99f, "05 : 00"}, At{299.0f, "05 : 00"}, At{298.99f, "04 : 59"},
                        At{150.5f, "02 : 31"}, At{59.5f, "01 : 00"}, At{0.99f, "00 : 01"},
                        At{0.01f, "00 : 01"}, At{-0.01f, "00 : 00"}, At{-3.0f, "00 : 00"}})
        EXPECT_EQ(popupConfirmOTP::countdownText(a.left), a.shown) << a.left;

    storeChild(4, Lang::ENG);
    openMenu();
    views()->Show(otp(), true);
    EXPECT_EQ(otp()->textTimer->text(), "05 : 00") << "shown from the activation";
    advance(0.5);
    EXPECT_EQ(otp()->textTimer->text(), "05 : 00");
    // Together with the half second before, 150.5 seconds have passed; 149.5 are left, and the
    // floor of 150.5 is 150, hence "02 : 30".
    advance(150);
    EXPECT_EQ(otp()->textTimer->text(), "02 : 30");
    // Jumps close to the end instead of playing the remaining minutes; a quarter second later 0.25
    // is left.
    otp()->timeLeft = 0.5f;
    advance(0.25);
    EXPECT_EQ(otp()->textTimer->text(), "00 : 01") << "the last second";
    // This second has to span at least two frames: one that takes timeLeft below zero and a later
    // one that stops the timer.
    advance(1);
    EXPECT_FALSE(otp()->timerOn);
    EXPECT_EQ(otp()->timeLeft, 0);
    // The text was drawn by the earlier of those frames, as the stopping frame does not touch it.
    EXPECT_EQ(otp()->textTimer->text(), "00 : 00") << "the frame that ends it";
    // The popup was shown directly and not through Open, so no flow has set a mode.
    otp()->btnResendOTP->onClick().invoke();
    EXPECT_TRUE(otp()->timerOn) << "resend restarts it, even without a mode";
    // Exactly the full value, because no frame runs between the click and this check.
    EXPECT_EQ(otp()->timeLeft, popupConfirmOTP::kCountdownSeconds);
}

} // namespace
} // namespace kibo::testing
