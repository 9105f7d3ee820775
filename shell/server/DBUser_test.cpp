/*
 * Checks the account operations end to end: a test calls a DBUser method, steps a test world until
 * the callback fires, and compares the request a loopback server received with the expected one.
 * The Operations fixture holds server, world and log and seeds a signed-in identity, so expected
 * headers and fields are fixed values. One table-driven test covers the operations' requests and
 * loading counts; smaller tests cover signed-out headers, medal signatures, unsendable input, the
 * install id and the credential store. Replies need the world to be stepped, so checks on a reply
 * come after stepping.
 */
#include "shell/server/DBUser.h"

#include <gtest/gtest.h>

#include "engine/data/Encoding.h"
#include "engine/data/Image.h"
#include "engine/text/Text.h"
#include "shell/server/DBService.h"
#include "shell/server/KiboAPI.h"
#include "shell/testing/ScriptedAccountServer.h"
#include "shell/testing/ServerTestWorld.h"

namespace kibo {
namespace {

using engine::HttpFields;
using engine::testing::LogRecorder;
using testing::LoopbackRequest;
using testing::ReplyRecorder;
using testing::ScriptedAccountServer;
using testing::ServerTestWorld;

// Stored as the install id in SetUp, so the deviceid header and the device_id field are
// predictable; with nothing stored, the first request would make a random id.
constexpr const char* kGuid = "1b4e28ba-2fa1-41d2-883f-0016d3cca427";
// Serves both as an expected header value and as the text the log check searches for.
constexpr const char* kSecret = "sk-secret-credential";
const std::string kAppKey = testing::kTestAppKey;

// Standard expects a POST with the ten standard headers, Custom a POST with exactly the row's
// headers, and Get a GET with exactly the row's headers.
enum class Sender { Standard, Custom, Get };
// DBUser's own Load is private, so the table needs a copy. It decides whether the overlay must be
// visible right after the call.
enum class Load { Overlay, Hidden };

// Headers HTTP itself adds; everything else was set by the client.
bool isTransportHeader(const std::string& name) {
    // HTTP header names are case-insensitive, hence the comparison without case. Adding a name
    // here takes that header out of the exact comparisons below.
    for (const char* h :
         {"host", "content-length", "content-type", "accept", "expect", "connection", "user-agent"})
        if (engine::equalsIgnoreCase(name, h)) return true;
    return false;
}

// Keeps arrival order and duplicates, so comparing the result with an expected list also catches a
// header that is moved, repeated or extra.
HttpFields clientHeaders(const LoopbackRequest& request) {
    HttpFields out;
    for (const auto& h : request.headers)
        if (!isTransportHeader(h.first)) out.push_back(h);
    return out;
}

// The ten standard headers, in order, for the values the fixture stores.
HttpFields standardHeaders(const std::string& secret = kSecret, const std::string& userId = "77") {
    // The version and model come from the test device, the install and account ids from the
    // preferences, and the credential from the protected store. The two parameters exist for the
    // signed-out case, where both values are empty.
    return {{"app_info", "2.3.4"},
            {"appversion", "0.5"},
            {"platform", "2"},
            {"device_info", "Test Tablet"},
            {"secretKey", secret},
            {"user_id", userId},
            {"bundleid", "com.kibo.kibo"},
            {"deviceid", kGuid},
            {"appKey", kAppKey},
            {"app_id", "kibo"}};
}

std::vector<uint8_t> pngBytes() {
    // Real encoder output, so the bytes carry the format that GetAvatarLink has to recognise; a
    // single pixel keeps the base64 text short.
    return engine::encodePng(engine::Image{1, 1, {255, 0, 0, 255}});
}

// Members are built in declaration order: the server must exist before the world, which takes its
// address, and it is destroyed last. Each test gets a new fixture, so request counts do not carry
// over.
struct Operations : ::testing::Test {
    ScriptedAccountServer server;
    ServerTestWorld world{server.baseUrl()};
    LogRecorder log;

    // Account 77 belongs in the user_id header and profile 305 in the account_id and id fields.
    // The two differ so that mixing them up fails a comparison.
    void SetUp() override {
        world.device.version = "2.3.4";
        world.device.modelText = "Test Tablet";
        world.prefs.setString("myguid", kGuid);
        world.prefs.setString("currentUserid", "77");
        world.prefs.setString("subaccountid", "305");
        world.secrets.set("currentUserSecretKey", kSecret);
    }

    // Run one operation to its callback; returns the request the server got.
    LoopbackRequest run(const std::function<void(DBUser&, DBCallback)>& call, ReplyRecorder& out) {
        // Taken before the call, so the check below sees exactly one new request even when a test
        // runs several operations.
        size_t before = server.requestCount();
        call(world.user(), out.callback());
        // These checks are EXPECT and not ASSERT because gtest's ASSERT macros work only in
        // functions returning void.
        EXPECT_TRUE(world.stepUntil([&] { return out.calls > 0; }));
        EXPECT_EQ(server.requestCount(), before + 1);
        auto requests = server.requests();
        // back() on an empty list is undefined, so a run without any request returns an empty one
        // and the failed checks above report it.
        return requests.empty() ? LoopbackRequest{} : requests.back();
    }
};

struct OperationCase {
    const char* name;
    std::function<void(DBUser&, DBCallback)> call;
    // Path and query as received; the GET row therefore has its parameters here and an empty form.
    std::string target;
    Sender sender;
    HttpFields headers; // custom and GET senders: exactly these
    // Compared as an ordered list, in which an empty value differs from an absent field:
    // ForgetPassword by phone expects full_name with empty text but no email field.
    HttpFields form;
    Load load = Load::Overlay;
};

TEST_F(Operations, EachSendsItsPathSenderHeadersAndFieldsInOrder) {
    const auto png = pngBytes();
    // Ten bytes give three full base64 groups and one byte over, hence the 16 characters ending in
    // "==" in the expected data URL.
    const std::vector<uint8_t> jpeg{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F'};
    const HttpFields secretAndBundle{{"secretKey", kSecret}, {"bundleid", "com.kibo.kibo"}};
    // The phone rows pin three rewritings: GetOTPForgetPassword drops one character (0912345678 to
    // 912345678), GetOTPUpdateInfo drops three (+84912345678 to 912345678), and UpdateUserInfo
    // swaps the prefix (+84912345678 to 0912345678). Codes such as 012345 and 007 keep their
    // leading zeros because they stay text.
    const std::vector<OperationCase> cases = {
        {"GetConfigJson",
         [](DBUser& u, DBCallback cb) { u.GetConfigJson(cb); },
         "/api/list_configs_and_campaigns?appid=com.kibo.kibo&app_version=1.0&country_code=VN&lang_code=en"
         "&platform=2&platform_version=0.0&device_info=NA&user_id=0",
         // HTTP drops the trailing blank of "Bearer " on arrival; the value as set is checked with the fake.
         Sender::Get,
         {{"Authorization", "Bearer"}},
         {},
         Load::Hidden},
        {"GetOTP",
         [](DBUser& u, DBCallback cb) { u.GetOTP("0912345678", cb); },
         "/api/auth/get-otp-vmg",
         Sender::Standard,
         {},
         {{"phone", "0912345678"}, {"appKey", kAppKey}, {"hdh", "2"}, {"app_id", "kibo"}}},
        {"GetOTPForgetPassword phone",
         [](DBUser& u, DBCallback cb) { u.GetOTPForgetPassword("0912345678", "pw", cb); },
         "/api/auth/get-otp-vmg",
         Sender::Standard,
         {},
         {{"phone", "912345678"},
          {"appKey", kAppKey},
          {"hdh", "2"},
          {"app_id", "kibo"},
          {"type_otp", "forget-otp"}}},
        {"GetOTPForgetPassword e-mail",
         [](DBUser& u, DBCallback cb) { u.GetOTPForgetPassword("mai@example.com", "pw", cb); },
         "/api/auth/get-otp-vmg",
         Sender::Standard,
         {},
         {{"phone", "mai@example.com"},
          {"appKey", kAppKey},
          {"hdh", "2"},
          {"app_id", "kibo"},
          {"type_otp", "forget-otp"}}},
        {"GetOTPUpdateInfo",
         [](DBUser& u, DBCallback cb) { u.GetOTPUpdateInfo("+84912345678", cb); },
         "/api/auth/get-otp-vmg",
         Sender::Standard,
         {},
         {{"phone", "912345678"},
          {"appKey", kAppKey},
          {"hdh", "2"},
          {"app_id", "kibo"},
          {"type_otp", "update-info"}}},
        {"Register",
         [](DBUser& u, DBCallback cb) {
             // The accented name checks that UTF-8 text comes through form encoding unchanged.
             u.Register("012345", "0912345678", "mai@example.com", "Nguyễn Thị Mai", "pw", cb);
         },
         "/api/auth/login-by-phone-v2",
         Sender::Standard,
         {},
         {{"appKey", kAppKey},
          {"hdh", "2"},
          {"app_id", "kibo"},
          {"device_id", kGuid},
          {"otp", "012345"},
          {"phone", "0912345678"},
          {"email", "mai@example.com"},
          {"full_name", "Nguyễn Thị Mai"},
          {"password", "pw"}}},
        {"ForgetPassword phone",
         [](DBUser& u, DBCallback cb) { u.ForgetPassword("012345", "0912345678", "", "", "new", cb); },
         "/api/user/forget-password",
         Sender::Standard,
         {},
         {{"appKey", kAppKey},
          {"hdh", "2"},
          {"app_id", "kibo"},
          {"device_id", kGuid},
          {"otp", "012345"},
          {"phone", "0912345678"},
          {"full_name", ""},
          {"password", "new"}}},
        {"ForgetPassword e-mail",
         [](DBUser& u, DBCallback cb) { u.ForgetPassword("012345", "", "mai@example.com", "", "new", cb); },
         "/api/user/forget-password",
         Sender::Standard,
         {},
         {{"appKey", kAppKey},
          {"hdh", "2"},
          {"app_id", "kibo"},
          {"device_id", kGuid},
          {"otp", "012345"},
          {"email", "mai@example.com"},
          {"full_name", ""},
          {"password", "new"}}},
        {"Login",
         [](DBUser& u, DBCallback cb) { u.Login("0912345678", "pw", cb); },
         "/api/user/login",
         Sender::Standard,
         {},
         {{"appKey", kAppKey}, {"username", "0912345678"}, {"password", "pw"}}},
        {"getUserDetail",
         [](DBUser& u, DBCallback cb) { u.getUserDetail(cb); },
         "/api/user/detail",
         Sender::Custom,
         {{"secretKey", kSecret}},
         {}},
        {"Logout",
         [](DBUser& u, DBCallback cb) { u.Logout(cb); },
         "/api/user/logout",
         Sender::Custom,
         {{"secretKey", kSecret}},
         {}},
        {"UpdateUserInfo",
         [](DBUser& u, DBCallback cb) { u.UpdateUserInfo("+84912345678", "mai@example.com", "012345", cb); },
         "/api/user/update",
         Sender::Custom,
         secretAndBundle,
         {{"phone", "0912345678"}, {"email", "mai@example.com"}, {"otp", "012345"}}},
        {"UpdateUserInfo code only",
         [](DBUser& u, DBCallback cb) { u.UpdateUserInfo("", "", "007", cb); },
         "/api/user/update",
         Sender::Custom,
         secretAndBundle,
         {{"otp", "007"}}},
        {"UpdateUserInfoAvatar",
         [](DBUser& u, DBCallback cb) { u.UpdateUserInfoAvatar("avatar-9.png", cb); },
         "/api/user/update",
         Sender::Custom,
         secretAndBundle,
         {{"avatar", "avatar-9.png"}}},
        {"UpdateUserInfoNewAccount",
         [](DBUser& u, DBCallback cb) {
             // The credential differs from the stored one, so the header shows which was used.
             // Phone, e-mail and name are passed too, yet the expected form holds the password
             // alone.
             u.UpdateUserInfoNewAccount("sk-new", "0912345678", "m@x.vn", "Mai", "pw2", cb);
         },
         "/api/user/update",
         Sender::Custom,
         {{"secretKey", "sk-new"}, {"bundleid", "com.kibo.kibo"}},
         {{"password", "pw2"}}},
        {"GetAvatarLink PNG",
         [&](DBUser& u, DBCallback cb) { u.GetAvatarLink(png, cb); },
         "/file/upload",
         Sender::Custom,
         {{"appKey", kAppKey}, {"secretKey", kSecret}},
         {{"secretKey", kSecret},
          {"appKey", kAppKey},
          {"extension", "png"},
          {"data", "data:image/png;base64," + engine::base64Encode(png)},
          {"table", "user"},
          {"column", "file"}}},
        {"GetAvatarLink JPEG",
         [&](DBUser& u, DBCallback cb) { u.GetAvatarLink(jpeg, cb); },
         "/file/upload",
         Sender::Custom,
         {{"appKey", kAppKey}, {"secretKey", kSecret}},
         {{"secretKey", kSecret},
          {"appKey", kAppKey},
          {"extension", "jpg"},
          {"data", "data:image/jpeg;base64,/9j/4AAQSkZJRg=="},
          {"table", "user"},
          {"column", "file"}}},
        {"SendDataFirstLogin",
         [](DBUser& u, DBCallback cb) { u.SendDataFirstLogin("0912345678", "Mai", "2019", "5", cb); },
         "/api/auth/open-app",
         Sender::Standard,
         {},
         {{"appKey", kAppKey},
          {"app_id", "kibo"},
          {"phone", "0912345678"},
          {"hdh", "2"},
          {"year", "2019"},
          {"fullname", "Mai"},
          {"age", "5"}}},
        {"ListAppAccount",
         [](DBUser& u, DBCallback cb) { u.ListAppAccount(cb); },
         "/api/account/list",
         Sender::Standard,
         {},
         {}},
        {"CreateAppSubAccount",
         [](DBUser& u, DBCallback cb) { u.CreateAppSubAccount("Bé Na", 2019, "avatar_3", "Lang-Vi", cb); },
         "/api/account/create",
         Sender::Standard,
         {},
         {{"age", "2019"},
          {"fullname", "Bé Na"},
          {"avatar", "avatar_3"},
          {"app_id", "kibo"},
          {"learn_lang", "Lang-Vi"}}},
        {"UpdateSubAccount",
         [](DBUser& u, DBCallback cb) { u.UpdateSubAccount("B7", -12, cb); },
         "/api/account/update",
         Sender::Standard,
         {},
         {{"lastLessonClicked", "B7"}, {"lastScreenPossition", "-12"}, {"id", "305"}},
         Load::Hidden},
        {"GetSubAccountDetail",
         [](DBUser& u, DBCallback cb) { u.GetSubAccountDetail("305", cb); },
         "/api/account/detail",
         Sender::Standard,
         {},
         {{"id", "305"}}},
        {"GetAllStiker",
         [](DBUser& u, DBCallback cb) { u.GetAllStiker(cb); },
         "/api/sticker/get-all",
         Sender::Standard,
         {},
         {{"appKey", kAppKey}}},
        {"CreateLesson",
         [](DBUser& u, DBCallback cb) { u.CreateLesson("B7", 1, "1", cb); },
         "/api/lessons/create",
         Sender::Standard,
         {},
         {{"account_id", "305"}, {"lesson", "B7"}, {"status", "1"}, {"theme_done", "1"}}},
        {"UpdateLesson",
         [](DBUser& u, DBCallback cb) { u.UpdateLesson(41, 2, "0", cb); },
         "/api/lessons/update",
         Sender::Standard,
         {},
         {{"id", "41"}, {"status", "2"}, {"theme_done", "0"}}},
        {"CreateNewMedal",
         [](DBUser& u, DBCallback cb) { u.CreateNewMedal("B7", cb); },
         "/api/lessons/sticker",
         Sender::Standard,
         {},
         {{"appKey", kAppKey},
          {"lesson", "B7"},
          {"account_id", "305"},
          {"code", "126f519a4e8219f890963ff76970e69f"}}},
        {"CheckGetMedal",
         [](DBUser& u, DBCallback cb) { u.CheckGetMedal("B7", cb); },
         "/api/sticker/check-get-sticker",
         Sender::Standard,
         {},
         {{"appKey", kAppKey},
          {"lesson", "B7"},
          {"account_id", "305"},
          {"code", "126f519a4e8219f890963ff76970e69f"}}},
        {"GetMedalCollectionByGradeLevel",
         [](DBUser& u, DBCallback cb) { u.GetMedalCollectionByGradeLevel("B", cb); },
         "/api/sticker/sticker-by-level",
         Sender::Standard,
         {},
         {{"appKey", kAppKey}, {"account_id", "305"}, {"level", "levelB"}}},
    };

    // The rows share one world, so an operation that changed the stored identity would upset the
    // rows after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReplyRecorder out;
        // The load counters run on across rows, so each row compares against its own starting
        // value.
        int starts = world.loading->loadCallCount;
        size_t before = server.requestCount();
        c.call(world.user(), out.callback());
        // Checked before any stepping: the load must begin inside the call itself, and once the
        // reply is in, the overlay is hidden again.
        EXPECT_EQ(world.loading->loadCallCount, starts + 1);
        EXPECT_EQ(world.loading->isShown(), c.load == Load::Overlay);
        // ASSERT ends the test here, because the checks below read the last request, which would
        // otherwise be absent or belong to the previous row.
        ASSERT_TRUE(world.stepUntil([&] { return out.calls > 0; }));
        ASSERT_EQ(server.requestCount(), before + 1);
        LoopbackRequest r = server.requests().back();
        EXPECT_EQ(r.method, c.sender == Sender::Get ? "GET" : "POST");
        EXPECT_EQ(r.target, c.target);
        // Standard rows leave their headers empty and are held to the shared list instead.
        EXPECT_EQ(clientHeaders(r), c.sender == Sender::Standard ? standardHeaders() : c.headers);
        EXPECT_EQ(r.form, c.form);
        EXPECT_TRUE(out.ok);
        // Equal running totals mean that each load begun so far has also ended, the hidden ones
        // included.
        EXPECT_EQ(world.loading->loadDoneCallCount, world.loading->loadCallCount);
        EXPECT_FALSE(world.loading->isShown());
    }
    // A few more frames let late log lines arrive before the recorded log is searched for the
    // application key, the medal word and the credential.
    world.frames(5);
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.text.find(kAppKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(testing::kTestMedalWord), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(kSecret), std::string::npos) << line.text;
    }
}

TEST_F(Operations, SignedOutStandardRequestsCarryEmptyCredentialAndAccount) {
    world.secrets.clear();
    world.prefs.deleteKey("currentUserid");
    ReplyRecorder out;
    LoopbackRequest r = run([&](DBUser& u, DBCallback cb) { u.GetOTP("0912345678", cb); }, out);
    // Both headers are still expected, with empty values: signing out changes two values, not the
    // number or order of headers.
    EXPECT_EQ(clientHeaders(r), standardHeaders("", ""));
    EXPECT_TRUE(out.ok);
}

TEST_F(Operations, MedalSignatureIsMd5OfLessonProfileAndWord) {
    // The signed text is "B7_305_" followed by the test's medal word, the same digest the two
    // medal rows of the table expect in "code".
    EXPECT_EQ(DBUser::MedalSignature("B7", "305"), "126f519a4e8219f890963ff76970e69f");
    world.settings.medalWord = "abcdefg";
    // The signed text is "A1_9_abcdefg". Changing the word between two calls shows that it is read
    // from the settings each time.
    EXPECT_EQ(DBUser::MedalSignature("A1", "9"), "5789c7e781343b35a6e305191c8972e1");

    // No profile selected: the account id is empty text and still part of the signed text.
    world.settings.medalWord = testing::kTestMedalWord;
    world.prefs.deleteKey("subaccountid");
    ReplyRecorder out;
    LoopbackRequest r = run([&](DBUser& u, DBCallback cb) { u.CheckGetMedal("B7", cb); }, out);
    // Both separators stay, so the signed text is "B7__" followed by the medal word, which gives a
    // different digest from that of profile 305.
    EXPECT_EQ(r.form, (HttpFields{{"appKey", kAppKey},
                                  {"lesson", "B7"},
                                  {"account_id", ""},
                                  {"code", "ee4f7d9ec7fe78c8e985e93c6b742526"}}));
}

TEST_F(Operations, InputThatCannotBeSentFailsOnceWithoutARequest) {
    // "09" is shorter than the three characters to be dropped, an empty phone has no first
    // character to drop, and the last row's bytes are neither PNG nor JPEG.
    const std::vector<std::pair<const char*, std::function<void(DBUser&, DBCallback)>>> cases = {
        {"update-info phone too short", [](DBUser& u, DBCallback cb) { u.GetOTPUpdateInfo("09", cb); }},
        {"forget-password phone empty",
         [](DBUser& u, DBCallback cb) { u.GetOTPForgetPassword("", "pw", cb); }},
        {"avatar not a picture",
         [](DBUser& u, DBCallback cb) {
             // The array is gone when the lambda returns, while the callback comes in a later
             // frame, so the failure path must not read the span by then.
             const uint8_t text[] = {'G', 'I', 'F', '8', '9', 'a'};
             u.GetAvatarLink(text, cb);
         }},
    };
    for (const auto& [name, call] : cases) {
        SCOPED_TRACE(name);
        ReplyRecorder out;
        int starts = world.loading->loadCallCount;
        call(world.user(), out.callback());
        // A caller may rely on its own code after the call running before the callback, for bad
        // input just as for a real request.
        EXPECT_EQ(out.calls, 0) << "called back from inside the call";
        // Running a fixed number of frames, not stopping at the first callback, also catches a
        // second one.
        world.frames(3);
        EXPECT_EQ(out.calls, 1);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.reply, R"({"error":1,"message":"0"})");
        // No load is counted for refused input, so there is none to end and the overlay never
        // appears.
        EXPECT_EQ(world.loading->loadCallCount, starts);
        EXPECT_FALSE(world.loading->isShown());
    }
    // Gives a stray request time to reach the server before the total is checked; this test sends
    // nothing, so the total must be zero.
    world.stepFor(std::chrono::milliseconds(20));
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(Operations, InstallIdIsMadeOnceStoredAndRemadeAfterAReset) {
    world.prefs.deleteKey("myguid");
    ReplyRecorder first, second, third;
    std::string id =
        run([](DBUser& u, DBCallback cb) { u.ListAppAccount(cb); }, first).header("deviceid").value_or("");
    // The usual GUID text form: 32 hex digits and four hyphens.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(world.prefs.getString("myguid"), id);
    // The header is optional, so this comparison also fails when it is absent.
    EXPECT_EQ(run([](DBUser& u, DBCallback cb) { u.ListAppAccount(cb); }, second).header("deviceid"), id);

    // Empties the preferences but leaves the static copy in DeviceHelper, so a new id proves that
    // the store decides and not the copy.
    world.prefs.deleteAll();
    // Register sends appKey, hdh, app_id and then device_id, which makes index 3 the install id.
    // This also shows that the form field and the header share one source.
    std::string remade = run([](DBUser& u, DBCallback cb) { u.Register("1", "0912", "", "", "", cb); }, third)
                             .form.at(3)
                             .second;
    EXPECT_EQ(remade.size(), 36u);
    EXPECT_NE(remade, id);
    EXPECT_EQ(world.prefs.getString("myguid"), remade);
}

TEST_F(Operations, CredentialLivesOnlyInTheProtectedStore) {
    // Removes the credential that SetUp stored, so the first read covers the case of nothing
    // stored: empty text.
    world.secrets.clear();
    EXPECT_EQ(KiboAPI::GetSecretKey(), "");
    EXPECT_TRUE(KiboAPI::SetSecretKey("sk-new"));
    EXPECT_EQ(world.secrets.get("currentUserSecretKey"), "sk-new");
    // Looks for the same key name in the preferences, so writing the credential to both places
    // would fail.
    EXPECT_FALSE(world.prefs.hasKey("currentUserSecretKey"));
    EXPECT_TRUE(KiboAPI::DeleteSecretKey());
    EXPECT_EQ(KiboAPI::GetSecretKey(), "");
}

} // namespace
} // namespace kibo
