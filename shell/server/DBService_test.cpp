/*
 * Drives the account operations end to end and checks what reaches the caller, the log, the toast
 * and the loading overlay. Tests about replies use a loopback server and step the world until
 * callbacks arrive, while tests about what is sent put a fake client in its place. The base
 * address is given to ServerTestWorld when it is built, so a server must exist before its world,
 * and a fake must be provided before the request starts.
 */
#include "shell/server/DBService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/testing/FakeHttp.h"
#include "engine/ui/Graphic.h"
#include "shell/server/DBUser.h"
#include "shell/server/KiboAPI.h"
#include "shell/testing/ScriptedAccountServer.h"
#include "shell/testing/ServerTestWorld.h"

namespace kibo {
namespace {

using engine::testing::LogRecorder;
using engine::testing::LoopbackResponse;
using testing::ReplyRecorder;
using testing::ScriptedAccountServer;
using testing::ServerTestWorld;

// One row of the outcome table: a scripted reply and the effects it should have on caller, log and
// screen.
struct ReplyCase {
    const char* name;
    LoopbackResponse reply;
    // The success flag after DBUser has reduced WebStatus to a bool.
    bool ok;
    // The callback's text; empty: the reply body as sent.
    std::string text;
    // Status code in the log line.
    int code;
    const char* logLine; // the outcome's own log line, or nullptr
    // A toast belongs to transport failures; an HTTP error status such as 403 or 500 shows none.
    int toasts;
};

// Each row builds its own server, world and recorders, so the counts start from zero and one
// outcome cannot hide another.
TEST(ReplyHandler, EachOutcomeCallsBackOnceLogsAndBalancesTheOverlay) {
    const std::string object = R"({"status":"1","error":{"code":""},"data":{"id":7}})";
    // The inner status "0" is the server's refusal, which the transport passes on as a success for
    // the caller to interpret.
    const std::string refusal = R"({"status":"0","error":{"code":"043"},"data":null})";
    const std::vector<ReplyCase> cases = {
        {"200 with an object", LoopbackResponse::json(object), true, "", 200, nullptr, 0},
        {"200 refusal is a success for the caller", LoopbackResponse::json(refusal), true, "", 200, nullptr,
         0},
        {"200 with true", testing::notAnObject("true"), false, R"({"error":1,"message":"200"})", 200,
         "ResponseCode.NOT_AUTHEN", 0},
        {"200 with an array", testing::notAnObject("[1,2]"), false, R"({"error":1,"message":"200"})", 200,
         "ResponseCode.NOT_AUTHEN", 0},
        {"403 with an object", LoopbackResponse::json(object, 403), false, R"({"error":1,"message":"403"})",
         403, "ResponseCode.NOT_AUTHEN", 0},
        {"500 with HTML", testing::htmlError(500), false, R"({"error":1,"message":"500"})", 500,
         "ResponseCode.NOT_AUTHEN", 0},
        {"body cut off", LoopbackResponse::cutOff(object, 10), false, R"({"error":1,"message":"0"})", 0,
         "network error", 1},
        {"never answers", testing::silence(), false, R"({"error":1,"message":"0"})", 0, "network error", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedAccountServer server;
        server.on("/api/auth/get-otp-vmg", c.reply);
        ServerTestWorld world(server.baseUrl());
        LogRecorder log;
        // Shortened so that the silent row ends quickly. It must be set before GetOTP, because the
        // sender copies the limit into the request as it starts.
        DBService::Instance()->timeouts.standard = 0.3f;
        ReplyRecorder out;
        world.user().GetOTP("0912345678", out.callback());
        ASSERT_TRUE(world.stepUntil([&] { return out.calls > 0; }));
        // Extra frames after the first callback give a mistaken second one time to arrive before
        // the count is checked.
        world.frames(3);
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(out.ok, c.ok);
        EXPECT_EQ(out.reply, c.text.empty() ? c.reply.body : c.text);
        // Code 0 is expected where the body was cut off or no answer came, even if a status line
        // had been received.
        EXPECT_TRUE(log.contains("url=" + server.baseUrl() +
                                 "/api/auth/get-otp-vmg, code=" + std::to_string(c.code) + ", data="));
        // A null logLine becomes empty text, so both checks below then demand that their marker is
        // absent. For the other rows, one marker must be present and the other missing.
        const std::string outcomeLine = c.logLine ? c.logLine : "";
        EXPECT_EQ(log.contains("ResponseCode.NOT_AUTHEN"), outcomeLine == "ResponseCode.NOT_AUTHEN");
        EXPECT_EQ(log.contains("network error"), outcomeLine == "network error");
        EXPECT_EQ(world.toastsShown(), c.toasts);
        // Equal start and end counts show that the ticket was closed once, on success and failure
        // alike.
        EXPECT_EQ(world.loading->loadCallCount, 1);
        EXPECT_EQ(world.loading->loadDoneCallCount, 1);
        EXPECT_FALSE(world.loading->isShown());
    }
}

TEST(ReplyHandler, RefusedConnectionIsANetworkErrorWithItsToast) {
    std::string deadUrl;
    {
        // The server is destroyed at the end of this block, leaving an address on which nothing
        // listens.
        ScriptedAccountServer gone;
        deadUrl = gone.baseUrl();
    }
    ServerTestWorld world(deadUrl);
    // The translation differs from the term, so the label check below fails if the raw term is
    // shown.
    world.localization.set("no network connection", "English", "You are offline");
    LogRecorder log;
    ReplyRecorder out;
    world.user().ListAppAccount(out.callback());
    ASSERT_TRUE(world.stepUntil([&] { return out.calls > 0; }));
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.reply, R"({"error":1,"message":"0"})");
    EXPECT_TRUE(log.contains("network error"));
    ASSERT_EQ(world.toastsShown(), 1);
    // The label is the first child of the toast's first child, so this lookup depends on the
    // toast's object layout.
    auto* label = world.toast->gameObject()->child(0)->child(0)->getComponent<engine::ui::Text>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "You are offline");
    EXPECT_EQ(world.loading->loadDoneCallCount, world.loading->loadCallCount);
}

// The password travels in the request form and the other values in the reply, so the test covers
// both directions. The reply is masked for the log alone; the caller's copy must keep the key.
TEST(ReplyHandler, LogLineMasksTheCredentialAndPersonalFields) {
    ScriptedAccountServer server;
    server.on("/api/user/login",
              LoopbackResponse::json(
                  R"({"status":"1","secretKey":"sk-from-server","data":{"id":"7",)"
                  R"("phone":"0912345678","email":"mai@example.com","full_name":"Nguyen Mai"}})"));
    ServerTestWorld world(server.baseUrl());
    LogRecorder log;
    ReplyRecorder out;
    world.user().Login("0912345678", "hunter2", out.callback());
    ASSERT_TRUE(world.stepUntil([&] { return out.calls > 0; }));
    EXPECT_TRUE(out.ok);
    EXPECT_NE(out.reply.find("sk-from-server"), std::string::npos) << "the caller gets the reply unchanged";
    EXPECT_TRUE(log.contains("url="));
    for (const char* secret : {"sk-from-server", "0912345678", "mai@example.com", "Nguyen Mai", "hunter2"})
        EXPECT_FALSE(log.contains(secret)) << secret;
}

// A server that writes back everything it was sent: as an HTML error page (line breaks and all), as plain
// text, and as a JSON object whose members are the request's headers and form fields.
TEST(ReplyHandler, AnEchoingServerGetsNoSecretIntoAnyLogLine) {
    // Repeats headers and body in the chosen format, so that whatever the client sent comes back
    // in a reply that gets logged.
    auto echo = [](const engine::testing::LoopbackRequest& r, const std::string& format) {
        if (format == "json") {
            engine::Json doc = engine::Json::object();
            for (const auto& [name, value] : r.headers)
                doc["headers"][name] = value;
            for (const auto& [name, value] : r.form)
                doc["form"][name] = value;
            return LoopbackResponse::json(engine::toCompactText(doc));
        }
        std::string text;
        for (const auto& [name, value] : r.headers)
            text += name + "=" + value + "\r\n";
        text += r.body;
        if (format == "text") return LoopbackResponse::text(500, text);
        // The line break followed by made-up text would look like a separate log entry if the body
        // were logged as received.
        return LoopbackResponse::text(
            403, "<html><body><pre>\nE forged line\n" + text + "</pre></body></html>", "text/html");
    };
    for (const std::string format : {"html", "text", "json"}) {
        SCOPED_TRACE(format);
        engine::testing::LoopbackServer server([&](const auto& r) { return echo(r, format); });
        ServerTestWorld world(server.url(""));
        // Must be stored before getUserDetail, which sends it as a header for the server to echo.
        ASSERT_TRUE(KiboAPI::SetSecretKey("sk-stored-secret"));
        world.prefs.setString(KiboAPI::ACCOUNT_ID_STRING, "acc-42");
        LogRecorder log;
        // The three operations put different secrets at risk: login a password, registration a
        // code and personal details, and the detail request the stored key.
        ReplyRecorder login, reg, medal;
        world.user().Login("0912345678", "hunter2", login.callback());
        world.user().Register("473921", "0987654321", "mai@example.com", "Nguyen Mai", "s3cret-pw",
                              reg.callback());
        world.user().getUserDetail(medal.callback());
        // Replies may come in any order, so the wait covers all three recorders.
        ASSERT_TRUE(world.stepUntil([&] { return login.calls && reg.calls && medal.calls; }));
        ASSERT_EQ(server.requestCount(), 3u);
        const auto sent = server.requests();
        // Guards against an empty pass: had the password not been sent, its absence from the log
        // would prove nothing.
        EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const auto& r) {
            return r.body.find("hunter2") != std::string::npos;
        })) << "the echo carries the form";
        EXPECT_EQ(log.count("url="), 3);
        // Checks the recorded lines one by one, so a reply with line breaks must have been
        // flattened or left out before logging.
        for (const auto& line : log.lines)
            EXPECT_EQ(line.text.find_first_of("\r\n"), std::string::npos) << line.text;
        EXPECT_FALSE(log.contains("E forged line"));
        // The address is searched for in two spellings because form encoding turns @ into %40. The
        // surname stands alone because the space in the full name is encoded too.
        for (const char* secret :
             {"sk-stored-secret", testing::kTestAppKey, "hunter2", "s3cret-pw", "0912345678", "0987654321",
              "mai%40example.com", "mai@example.com", "Nguyen", "473921"})
            EXPECT_FALSE(log.contains(secret)) << secret;
        // An HTML body is expected to appear as a summary of its size and type instead of its
        // text.
        if (format == "html") {
            EXPECT_TRUE(log.contains("bytes, text/html)"));
        }
    }
}

// Uses one operation per sender. A routine runs up to its first wait when started, so the fake has
// recorded the requests without a frame being stepped.
TEST(Senders, EveryOneIsBoundedAndSetsOnlyItsOwnHeaders) {
    ServerTestWorld world("https://account.example.com");
    engine::testing::FakeHttpClient fake;
    world.provide<engine::HttpClient>(&fake);
    world.user().GetOTP("0912345678");
    world.user().getUserDetail();
    world.user().GetConfigJson();
    ASSERT_EQ(fake.requests().size(), 3u);
    EXPECT_FLOAT_EQ(fake.requests()[0].timeoutSeconds, 10.0f);
    // Compares the whole list, so an added standard header would fail here. With no stored key the
    // header is still present, with an empty value.
    EXPECT_EQ(fake.requests()[1].headers, (engine::HttpFields{{"secretKey", ""}}));
    EXPECT_EQ(fake.requests()[2].headers, (engine::HttpFields{{"Authorization", "Bearer "}}));
    for (const auto& r : fake.requests()) {
        // Zero and infinity are ruled out separately, since either could leave a request without a
        // real limit.
        EXPECT_GT(r.timeoutSeconds, 0.0f) << r.url;
        EXPECT_TRUE(std::isfinite(r.timeoutSeconds)) << r.url;
    }
}

TEST(Senders, ASilentServerEndsEverySenderInTheFailurePath) {
    ScriptedAccountServer server;
    for (const char* path : {"/api/auth/get-otp-vmg", "/api/user/detail", "/api/list_configs_and_campaigns"})
        server.on(path, testing::silence());
    ServerTestWorld world(server.baseUrl());
    // The limits of all three senders are shortened, because each of the requests below uses a
    // different one.
    DBService::Instance()->timeouts = {0.3f, 0.3f, 0.3f};
    ReplyRecorder standard, custom, get;
    world.user().GetOTP("0912345678", standard.callback());
    world.user().getUserDetail(custom.callback());
    world.user().GetConfigJson(get.callback());
    // The first two operations raise the overlay; the configuration request runs without it.
    EXPECT_TRUE(world.loading->isShown());
    ASSERT_TRUE(world.stepUntil([&] { return standard.calls && custom.calls && get.calls; }));
    for (ReplyRecorder* o : {&standard, &custom, &get}) {
        EXPECT_EQ(o->calls, 1);
        EXPECT_FALSE(o->ok);
    }
    EXPECT_EQ(world.toastsShown(), 3);
    // Three ends are expected although one load was hidden, since hidden loads are counted as
    // well.
    EXPECT_EQ(world.loading->loadDoneCallCount, 3);
    EXPECT_FALSE(world.loading->isShown());
}

TEST(Senders, PlainHttpToAnotherMachineIsNeverSent) {
    // The addresses fail for different reasons: plain http to another host, a scheme other than
    // http even on the loopback address, and text that is not a URL.
    for (const char* base : {"http://account.example.com", "ftp://127.0.0.1", "not a url"}) {
        SCOPED_TRACE(base);
        ServerTestWorld world(base);
        engine::testing::FakeHttpClient fake;
        // A successful default reply makes a request that slips through show up as success instead
        // of passing for the expected failure.
        fake.setDefaultReply(engine::testing::FakeHttpReply::json(R"({"status":"1"})"));
        world.provide<engine::HttpClient>(&fake);
        LogRecorder log;
        ReplyRecorder out;
        world.user().Login("0912345678", "pw", out.callback());
        // A refusal is reported one frame after the call, so three frames are enough and would
        // also expose a second callback.
        world.frames(3);
        EXPECT_TRUE(fake.requests().empty());
        EXPECT_EQ(out.calls, 1);
        EXPECT_FALSE(out.ok);
        EXPECT_TRUE(log.contains("network error"));
        EXPECT_EQ(world.loading->loadDoneCallCount, 1);
    }
}

// An empty component whose lifetime stands for the screen that asked.
struct Screen : engine::Cloneable<Screen> {};

TEST(Senders, AReplyForADestroyedOwnerIsDroppedButEndsItsLoad) {
    ScriptedAccountServer server;
    ServerTestWorld world(server.baseUrl());
    Screen* screen = world.createObject("screen")->addComponent<Screen>();
    int ownedCalls = 0;
    ReplyRecorder unowned;
    // This callback names its owner and the next has none, so the same operation shows both
    // behaviours side by side.
    world.user().GetOTP("0912345678", {screen, [&](bool, const std::string&) { ++ownedCalls; }});
    world.user().GetOTP("0912345678", unowned.callback());
    // No frame has been stepped yet, so the owner is gone before a reply can be handled.
    world.destroy(screen->gameObject());
    // Waits on finished loads, because the owned callback is expected to stay silent and cannot
    // signal the end.
    ASSERT_TRUE(world.stepUntil([&] { return world.loading->loadDoneCallCount == 2; }));
    world.frames(3);
    EXPECT_EQ(ownedCalls, 0);
    EXPECT_EQ(unowned.calls, 1);
    EXPECT_FALSE(world.loading->isShown());
}

TEST(Senders, WithoutACallbackTheRequestStillGoesAndEndsItsLoad) {
    ScriptedAccountServer server;
    ServerTestWorld world(server.baseUrl());
    world.user().GetConfigJson();
    world.user().UpdateSubAccount("B7", 3);
    // Both operations use hidden loads, so nothing is shown even while they are pending.
    EXPECT_FALSE(world.loading->isShown());
    // The load count is the sign of completion here, as there is no callback to wait for.
    ASSERT_TRUE(world.stepUntil([&] { return world.loading->loadDoneCallCount == 2; }));
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST(Service, PersistsAcrossScenesWithItsOperations) {
    ServerTestWorld world("https://account.example.com");
    DBService* service = DBService::Instance();
    ASSERT_TRUE(service->dbUser);
    EXPECT_EQ(service->dbUser->gameObject()->name(), "dbuser");
    EXPECT_EQ(service->dbUser->dataBaseService.get(), service);
    EXPECT_EQ(service->doMain, "https://account.example.com");
    world.registerScene("GameScenes", [](engine::World&) {});
    world.loadScene("GameScenes");
    world.frames(2);
    // The same pointer proves that the service survived the scene change and was not created anew;
    // the next check does the same for its operations object.
    EXPECT_EQ(DBService::Instance(), service);
    EXPECT_TRUE(service->dbUser);
    EXPECT_EQ(service->Token(), "");
}

} // namespace
} // namespace kibo
