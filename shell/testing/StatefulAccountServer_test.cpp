/*
 * Drives the stateful account server over loopback through the client's own operations and checks
 * both the replies and the state left behind. Each operation goes through one helper that steps
 * the test world until its callback has run and then parses the reply. Signing in stores the
 * credential and account id that later operations rely on without taking them as arguments. The
 * steps inside a test build on each other, so their order matters: a code must be requested before
 * it is used, and a profile selected before medals are.
 */
#include "shell/testing/StatefulAccountServer.h"

#include <gtest/gtest.h>

#include "engine/data/Image.h"
#include "shell/server/KiboAPI.h"
#include "shell/server/ServerReply.h"
#include "shell/testing/ServerTestWorld.h"

namespace kibo::testing {
namespace {

// The server is declared before the world because members are built in declaration order and the
// world needs the server's URL. Destruction runs in reverse, so the world goes first. GoogleTest
// builds a new fixture for each test, so accounts and codes do not carry over.
struct StatefulServer : ::testing::Test {
    StatefulAccountServer server{[] {
        ServerSettings s;
        s.appKey = kTestAppKey;
        s.medalWord = kTestMedalWord;
        return s;
    }()};
    ServerTestWorld world{server.baseUrl()};

    // Run one operation to its reply; a failed transport reads as none.
    std::optional<ServerReply> call(const std::function<void(DBUser&, DBCallback)>& op) {
        // Stays empty when the transport fails. A refusal that arrives as a reply is still parsed,
        // which lets tests read its error code.
        std::optional<std::string> text;
        bool done = false;
        op(world.user(), [&](bool ok, const std::string& reply) {
            done = true;
            if (ok) text = reply;
        });
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions need a function returning
        // void.
        EXPECT_TRUE(world.stepUntil([&] { return done; }));
        return text ? ServerReply::parse(*text) : std::nullopt;
    }

    void signIn(const std::string& login, const std::string& password) {
        auto reply = call([&](DBUser& u, DBCallback cb) { u.Login(login, password, cb); });
        // A failure here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(reply && reply->isSuccess());
        KiboAPI::SetSecretKey(reply->text("secretKey").value_or(""));
        world.prefs.setString(KiboAPI::ACCOUNT_ID_STRING, reply->text("data.id").value_or(""));
    }
};

TEST_F(StatefulServer, SignUpProfilesMedalsAndSignOut) {
    const std::string phone = "0912345678";
    ASSERT_TRUE(call([&](DBUser& u, DBCallback cb) { u.GetOTP(phone, cb); })->isSuccess());
    std::string code = server.lastCode(phone).value_or("");
    // The server's counter starts at 12345, so the first code is the six-character 012345.
    // Handling it as a number would lose the zero.
    ASSERT_EQ(code.front(), '0') << "codes keep their leading zero";
    EXPECT_EQ(call([&](DBUser& u, DBCallback cb) {
                  u.Register("99", phone, "mai@example.com", "Mai", "pw", cb);
              })->errorCode(),
              "126");
    // The refused attempt with "99" did not use up the real code, so it still works here.
    ASSERT_TRUE(call([&](DBUser& u, DBCallback cb) {
                    u.Register(code, phone, "mai@example.com", "Mai", "pw", cb);
                })->isSuccess());
    EXPECT_EQ(call([&](DBUser& u, DBCallback cb) { u.Login(phone, "wrong", cb); })->errorCode(), "043");
    signIn(phone, "pw");

    auto detail = call([](DBUser& u, DBCallback cb) { u.getUserDetail(cb); });
    EXPECT_EQ(detail->text("data.full_name"), "Mai");

    auto created =
        call([](DBUser& u, DBCallback cb) { u.CreateAppSubAccount("Na", 2019, "avatar_2", "Lang-Vi", cb); });
    std::string profile = created->text("data.id").value_or("");
    // The medal calls below name only a lesson; the profile they act on comes from this
    // preference.
    world.prefs.setString(KiboAPI::SUB_ACCOUNT_ID, profile);
    auto list = call([](DBUser& u, DBCallback cb) { u.ListAppAccount(cb); });
    ASSERT_TRUE(list->at("data") && list->at("data")->size() == 1);
    EXPECT_EQ(list->text("data[0].fullname"), "Na");

    EXPECT_EQ(call([](DBUser& u, DBCallback cb) { u.CheckGetMedal("B7", cb); })->text("data"), "false");
    auto medal = call([](DBUser& u, DBCallback cb) { u.CreateNewMedal("B7", cb); });
    EXPECT_EQ(medal->integer("status"), 1);
    EXPECT_NE(medal->text("data.image_unlock").value_or("").find("/stickers/B7"), std::string::npos);
    EXPECT_EQ(call([](DBUser& u, DBCallback cb) { u.CheckGetMedal("B7", cb); })->text("data"), "true");
    auto album = call([](DBUser& u, DBCallback cb) { u.GetMedalCollectionByGradeLevel("B", cb); });
    ASSERT_EQ(album->at("data")->size(), size_t(StatefulAccountServer::kLessonsPerGrade));
    // Lesson n of a grade sits at index n - 1, so B7 is data[6]. B1 at data[0] is not owned and
    // carries only the locked picture.
    EXPECT_TRUE(album->text("data[6].image_unlock"));
    EXPECT_FALSE(album->text("data[0].image_unlock"));
    EXPECT_TRUE(album->text("data[0].image_lock"));

    call([](DBUser& u, DBCallback cb) { u.UpdateSubAccount("B7", 120, cb); });
    auto sub = call([&](DBUser& u, DBCallback cb) { u.GetSubAccountDetail(profile, cb); });
    EXPECT_EQ(sub->text("data.lastLessonClicked"), "B7");
    EXPECT_EQ(sub->integer("data.lastScreenPossition"), 120);
    EXPECT_EQ(sub->text("data.list_lesson_get_sticker"), "B7");
    // The reply's "age" field holds the birth year given at creation, not a number of years.
    EXPECT_EQ(sub->integer("data.age"), 2019);

    auto png = engine::encodePng(engine::Image{1, 1, {0, 0, 255, 255}});
    std::string picture =
        call([&](DBUser& u, DBCallback cb) { u.GetAvatarLink(png, cb); })->text("data").value_or("");
    ASSERT_TRUE(picture.ends_with(".png"));
    // Uploading only yields a picture name; this second call attaches it to the account.
    call([&](DBUser& u, DBCallback cb) { u.UpdateUserInfoAvatar(picture, cb); });
    EXPECT_EQ(call([](DBUser& u, DBCallback cb) { u.getUserDetail(cb); })->text("data.avatar"), picture);

    // Copied before signing out so that both checks concern the same credential.
    std::string secret = KiboAPI::GetSecretKey();
    EXPECT_TRUE(server.isSession(secret));
    call([](DBUser& u, DBCallback cb) { u.Logout(cb); });
    EXPECT_FALSE(server.isSession(secret));
    EXPECT_EQ(call([](DBUser& u, DBCallback cb) { u.getUserDetail(cb); })->errorCode(), kCodeNotSignedIn);
}

TEST_F(StatefulServer, PasswordResetContactUpdateAndRefusals) {
    std::string id = server.addAccount("0987654321", "na@example.com", "old", "Na");
    EXPECT_EQ(call([](DBUser& u, DBCallback cb) { u.Login("", "x", cb); })->errorCode(), "041");
    EXPECT_EQ(call([](DBUser& u, DBCallback cb) { u.Login("0987654321", "", cb); })->errorCode(), "042");

    // By e-mail: the address goes out whole.
    ASSERT_TRUE(call([](DBUser& u, DBCallback cb) {
                    u.GetOTPForgetPassword("na@example.com", "new", cb);
                })->isSuccess());
    std::string code = server.lastCode("na@example.com").value_or("");
    ASSERT_TRUE(call([&](DBUser& u, DBCallback cb) {
                    u.ForgetPassword(code, "", "na@example.com", "", "new", cb);
                })->isSuccess());
    // Proves the new password took effect and opens the session used by the contact update below.
    signIn("na@example.com", "new");

    // By phone, with the code expired first.
    call([](DBUser& u, DBCallback cb) { u.GetOTPForgetPassword("0987654321", "newer", cb); });
    // An expired code can still be looked up, so the right code is sent and the refusal is 125 for
    // expiry, not 126 for a wrong code.
    server.expireCodes();
    code = server.lastCode("0987654321").value_or("");
    EXPECT_EQ(call([&](DBUser& u, DBCallback cb) {
                  u.ForgetPassword(code, "0987654321", "", "", "newer", cb);
              })->errorCode(),
              "125");

    call([](DBUser& u, DBCallback cb) { u.GetOTPUpdateInfo("+84911111111", cb); });
    code = server.lastCode("+84911111111").value_or("");
    ASSERT_TRUE(
        call([&](DBUser& u, DBCallback cb) { u.UpdateUserInfo("+84911111111", "", code, cb); })->isSuccess());
    // The number is stored in its local form: +84911111111 becomes 0911111111.
    EXPECT_EQ(server.account(id)->phone, "0911111111");

    // A signature made with another word is refused.
    std::string profile = server.addProfile(id, "Bi", 2020);
    world.prefs.setString(KiboAPI::SUB_ACCOUNT_ID, profile);
    // Changes the client's side only; the server keeps the word it was built with, so the
    // signatures no longer match.
    world.settings.medalWord = "another";
    EXPECT_EQ(call([](DBUser& u, DBCallback cb) { u.CreateNewMedal("C1", cb); })->errorCode(),
              kCodeBadSignature);
    world.settings.appKey = "WrongKey000000000000000000000000";
    EXPECT_EQ(call([](DBUser& u, DBCallback cb) { u.GetAllStiker(cb); })->errorCode(), kCodeBadAppKey);
}

} // namespace
} // namespace kibo::testing
