/*
 * Checks the settings file reader, the choice between defaults and a world's settings, and the
 * reading and masking of server replies. The file tests write real files in the temporary
 * directory and load them through loadServerSettings(), watching the log where a warning is
 * expected. The world test looks at the settings through the addresses that KiboAPI and APIString
 * build from them. The reply tests work on text alone and need neither file nor world.
 */
#include "shell/server/ServerSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/testing/TestWorld.h"
#include "shell/server/APIString.h"
#include "shell/server/KiboAPI.h"
#include "shell/server/ServerReply.h"

namespace kibo {
namespace {

using engine::testing::LogRecorder;

// Gives each test a settings file path of its own but creates no file, so a test can also load a
// path where nothing exists.
struct SettingsFile : ::testing::Test {
    // The process id and the test name keep tests that run at the same time from sharing a file.
    // GoogleTest builds a new fixture for each test, so current_test_info() is set by then.
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("kibo-settings-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    // remove() returns false for an absent file instead of throwing, so a test that writes nothing
    // can end normally.
    void TearDown() override { std::filesystem::remove(file); }
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before the next load. Each write replaces the earlier content.
    void write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
};

TEST_F(SettingsFile, EveryMemberIsReadAndBaseAddressesLoseTrailingSlashes) {
    // The three base addresses end in two slashes, one and none, which covers the loop in
    // readBaseUrl() running twice, once and not at all.
    write(R"({"accountBaseUrl":"https://acc.example.vn//","configBaseUrl":"https://cfg.example.vn/",
              "contentBaseUrl":"https://cdn.example.vn","avatarHost":"https://img.example.vn/a/",
              "appKey":"Abcdefghij0123456789KLMNOPqrstuv","medalWord":"abcdefg","appVersion":"3.1.0",
              "supportPhone":"0901234567","supportEmail":"help@example.vn","facebookPage":"https://f.example.vn/k",
              "youtubeChannel":"https://y.example.vn/k","webSite":"https://example.vn/","zaloPage":"https://z.example.vn/k",
              "shareStoreLink":"https://store.example.vn/get","rateStoreLink":"https://store.example.vn/rate"})");
    ServerSettings s = loadServerSettings(file);
    EXPECT_EQ(s.accountBaseUrl, "https://acc.example.vn");
    EXPECT_EQ(s.configBaseUrl, "https://cfg.example.vn");
    // The base comes without a slash and the bundle path starts with one, so exactly one stands
    // between them.
    EXPECT_EQ(s.contentBundleBase(), "https://cdn.example.vn/uploads/kibo-test/Android/");
    // This address keeps its last slash, because it is read as plain text and a picture name is
    // appended to it.
    EXPECT_EQ(s.avatarHost, "https://img.example.vn/a/");
    EXPECT_EQ(s.appKey, "Abcdefghij0123456789KLMNOPqrstuv");
    EXPECT_EQ(s.medalWord, "abcdefg");
    EXPECT_EQ(s.appVersion, "3.1.0");
    EXPECT_EQ(s.supportPhone, "0901234567");
    EXPECT_EQ(s.supportEmail, "help@example.vn");
    EXPECT_EQ(s.facebookPage, "https://f.example.vn/k");
    EXPECT_EQ(s.youtubeChannel, "https://y.example.vn/k");
    EXPECT_EQ(s.webSite, "https://example.vn/");
    EXPECT_EQ(s.zaloPage, "https://z.example.vn/k");
    EXPECT_EQ(s.shareStoreLink, "https://store.example.vn/get");
    EXPECT_EQ(s.rateStoreLink, "https://store.example.vn/rate");
}

TEST_F(SettingsFile, MissingOrBadInputKeepsDefaultsAndNeverLogsTheSecrets) {
    const ServerSettings defaults;
    {
        // Each block makes its own recorder before the load it watches, so a "defaults used" line
        // from one case is not taken for that of the next.
        LogRecorder log;
        EXPECT_EQ(loadServerSettings(file).appKey, defaults.appKey); // no file yet
        EXPECT_TRUE(log.contains("defaults used"));
    }
    {
        write("{not json");
        LogRecorder log;
        EXPECT_EQ(loadServerSettings(file).accountBaseUrl, defaults.accountBaseUrl);
        EXPECT_TRUE(log.contains("defaults used"));
    }
    {
        // Two kinds of bad input are mixed here. The number 42 and the list are of the wrong type,
        // so their defaults stay; the others are texts of the wrong form, which are stored but
        // warned about. The key has 16 characters instead of 32.
        write(R"({"accountBaseUrl":42,"medalWord":["x"],"appKey":"short-secret-key",
                  "configBaseUrl":"http://cfg.example.vn","webSite":"javascript:alert","supportEmail":"a@b?cc=c",
                  "supportPhone":"0900;1"})");
        LogRecorder log;
        ServerSettings s = loadServerSettings(file);
        EXPECT_EQ(s.accountBaseUrl, defaults.accountBaseUrl);
        EXPECT_EQ(s.medalWord, defaults.medalWord);
        EXPECT_TRUE(log.contains("accountBaseUrl"));
        EXPECT_TRUE(log.contains("medalWord"));
        EXPECT_TRUE(log.contains("appKey is not 32 letters and digits"));
        EXPECT_TRUE(log.contains("configBaseUrl is neither https nor loopback"));
        EXPECT_TRUE(log.contains("webSite is not an http or https address"));
        EXPECT_TRUE(log.contains("supportEmail is not an e-mail address"));
        EXPECT_TRUE(log.contains("supportPhone is not a telephone number"));
        // The warning about the key must name the member without quoting its value.
        EXPECT_FALSE(log.contains("short-secret-key"));
    }
}

TEST(Settings, DefaultsReachNoServerAndTheWorldsSettingsWin) {
    const ServerSettings defaults;
    for (const std::string& url :
         {defaults.accountBaseUrl, defaults.configBaseUrl, defaults.contentBaseUrl, defaults.supportEmail,
          defaults.facebookPage, defaults.youtubeChannel, defaults.webSite, defaults.zaloPage,
          defaults.shareStoreLink, defaults.rateStoreLink})
        EXPECT_NE(url.find(".invalid"), std::string::npos) << url;
    // The placeholder key and word have the lengths that isKey() and isWord() ask for.
    EXPECT_EQ(defaults.appKey.size(), 32u);
    EXPECT_EQ(defaults.medalWord.size(), 7u);

    engine::testing::TestWorld world;
    // The world provides no ServerSettings yet, so serverSettings() falls back to its static
    // defaults.
    EXPECT_EQ(KiboAPI::BASE_URL(), defaults.accountBaseUrl);
    ServerSettings mine;
    mine.accountBaseUrl = "https://acc.example.vn";
    mine.configBaseUrl = "https://cfg.example.vn";
    world.provide<ServerSettings>(&mine);
    // The same call gave the default address before provide(), so the settings are looked up at
    // each call and not kept from the first.
    EXPECT_EQ(KiboAPI::BASE_URL(), "https://acc.example.vn");
    EXPECT_EQ(KiboAPI::GET_OTP_VMG_URL(), "https://acc.example.vn/api/auth/get-otp-vmg");
    // rfind() with position 0 can match only at the start, so this tests the prefix and leaves the
    // query after '?' open.
    EXPECT_EQ(APIString::KIBO_CONFIG().rfind("https://cfg.example.vn/api/list_configs_and_campaigns?", 0),
              0u);
}

TEST(ServerReplyReading, StatusErrorCodeAndMembersNeverThrow) {
    // The less obvious rows: a status of true is no success, yet the numeric code 121 reads as
    // "121"; an `error` that is itself a text has no code, which gives empty text; "[1]" and
    // "true" are valid JSON but not objects, so they do not parse into a reply.
    struct Case {
        const char* text;
        bool parsed;
        bool success;
        const char* errorCode;
    } cases[] = {
        {R"({"status":"1","data":{"id":7}})", true, true, ""},
        {R"({"status":1})", true, true, ""},
        {R"({"status":"0","error":{"code":"043"}})", true, false, "043"},
        {R"({"status":true,"error":{"code":121}})", true, false, "121"},
        {R"({"status":"01","error":"broken"})", true, false, ""},
        {R"({"error":{"code":null}})", true, false, ""},
        {"[1]", false, false, ""},
        {"true", false, false, ""},
        {"<html>", false, false, ""},
        {"", false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto reply = ServerReply::parse(c.text);
        // ASSERT ends the test on a mismatch, so the lines below use `reply` only when it holds a
        // value.
        ASSERT_EQ(reply.has_value(), c.parsed);
        if (!reply) continue;
        EXPECT_EQ(reply->isSuccess(), c.success);
        EXPECT_EQ(reply->errorCode(), c.errorCode);
    }
    auto reply = ServerReply::parse(R"({"data":{"id":7,"list":[{"image_unlock":null}],"name":["x"]}})");
    ASSERT_TRUE(reply);
    // Comparing an optional with a plain value also fails when it is empty, so no separate check
    // is needed. The same number 7 is read here as text and below as an integer.
    EXPECT_EQ(reply->text("data.id"), "7");
    EXPECT_EQ(reply->integer("data.id"), 7);
    // A list, a null and a path through a missing member all read as none.
    EXPECT_FALSE(reply->text("data.name"));
    EXPECT_FALSE(reply->text("data.list[0].image_unlock"));
    EXPECT_FALSE(reply->integer("data.missing.deeper"));
}

TEST(ServerReplyReading, RedactionMasksTheCredentialAndPersonalFieldsAtAnyDepth) {
    // Of these names, redactedReplyMembers() adds only full_name and fullname itself; masking
    // secretKey, phone, email and password relies on the engine's default list.
    std::string text = redactReply(R"({"secretKey":"sk1","data":{"full_name":"Mai","fullname":"Na",)"
                                   R"("phone":"0912","email":"m@x.vn","password":"pw","id":"7"}})");
    for (const char* hidden : {"sk1", "Mai", "Na\"", "0912", "m@x.vn", "pw\""})
        EXPECT_EQ(text.find(hidden), std::string::npos) << hidden;
    // An unlisted member must stay readable, or the log line would be of little use.
    EXPECT_NE(text.find(R"("id":"7")"), std::string::npos);
    // A reply cut off in the middle is not valid JSON, so no member can be masked; its text must
    // be kept out altogether.
    EXPECT_EQ(redactReply(R"({"secretKey":"sk-cut-off)").find("sk-cut-off"), std::string::npos);
}

} // namespace
} // namespace kibo
