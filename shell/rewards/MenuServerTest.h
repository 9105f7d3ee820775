// Test support for the menu scene against the stateful account server on loopback: a front that forwards to
// the server and answers chosen paths itself (failures, refusals), and a fixture with the menu registered,
// the real HTTP client, and helpers to sign in and to run the world while requests are in flight.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/CurlHttpClient.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/text/Text.h"
#include "framework/core/LoadingScript.h"
#include "framework/core/PrefKeys.h"
#include "framework/core/Services.h"
#include "framework/lesson/KiboGameManager.h"
#include "shell/menu/MenuTest.h"
#include "shell/menu/ViewManager.h"
#include "shell/menu/homeScript.h"
#include "shell/server/KiboAPI.h"
#include "shell/server/ServerReply.h"
#include "shell/testing/ServerTestWorld.h"
#include "shell/testing/StatefulAccountServer.h"

namespace kibo::testing {

// A loopback front of another server: records every request path and forwards it, unless a path starting
// with a chosen prefix is to be answered by the front itself. The back server's address in forwarded bodies
// becomes the front's, so picture links lead through the front too.
class ServerFront {
public:
    explicit ServerFront(std::string backBase)
        : back_(std::move(backBase)),
          server_([this](const engine::testing::LoopbackRequest& r) { return answer(r); }) {}

    // "http://127.0.0.1:<port>".
    std::string baseUrl() const {
        std::string url = server_.url("/");
        url.pop_back();
        return url;
    }
    // Answer every request whose path starts with `prefix` with `response` instead of forwarding it.
    void answerWith(std::string prefix, engine::testing::LoopbackResponse response) {
        std::lock_guard lock(mutex_);
        answers_[std::move(prefix)] = std::move(response);
    }
    // Forward everything again.
    void clearAnswers() {
        std::lock_guard lock(mutex_);
        answers_.clear();
    }
    // The paths requested since the last clearRecord, in arrival order.
    std::vector<std::string> paths() const {
        std::lock_guard lock(mutex_);
        return paths_;
    }
    // The paths among paths() that are one of `wanted`.
    std::vector<std::string> pathsAmong(const std::vector<std::string>& wanted) const {
        std::vector<std::string> out;
        for (const std::string& p : paths())
            if (std::find(wanted.begin(), wanted.end(), p) != wanted.end()) out.push_back(p);
        return out;
    }
    // The form of the last request to `path`.
    engine::HttpFields lastForm(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto it = forms_.find(path);
        return it == forms_.end() ? engine::HttpFields{} : it->second;
    }
    void clearRecord() {
        std::lock_guard lock(mutex_);
        paths_.clear();
        forms_.clear();
    }

private:
    engine::testing::LoopbackResponse answer(const engine::testing::LoopbackRequest& request) {
        {
            std::lock_guard lock(mutex_);
            paths_.push_back(request.path);
            forms_[request.path] = request.form;
            for (const auto& [prefix, response] : answers_)
                if (request.path.rfind(prefix, 0) == 0) return response;
        }
        engine::HttpRequest forward;
        forward.method = request.method == "POST" ? engine::HttpMethod::Post : engine::HttpMethod::Get;
        forward.url = back_ + request.target;
        forward.fields = request.form;
        for (const auto& [name, value] : request.headers) {
            const std::string lower = engine::toLower(name);
            if (lower != "host" && lower != "content-length" && lower != "content-type" &&
                lower != "accept" && lower != "connection")
                forward.headers.emplace_back(name, value);
        }
        engine::HttpResponse reply;
        bool done = false;
        client_.send(forward, [&](const engine::HttpResponse& r) {
            reply = r;
            done = true;
        });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done && std::chrono::steady_clock::now() < end) {
            client_.pump();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!done || !reply.transportOk) return engine::testing::LoopbackResponse::text(502, "bad gateway");
        const bool json = !reply.body.empty() && reply.body.front() == '{';
        return engine::testing::LoopbackResponse::text(
            reply.status, json ? engine::replaceAll(reply.body, back_, baseUrl()) : reply.body,
            json ? "application/json" : "image/png");
    }

    std::string back_;
    engine::CurlHttpClient client_;
    mutable std::mutex mutex_;
    std::map<std::string, engine::testing::LoopbackResponse> answers_;
    std::vector<std::string> paths_;
    std::map<std::string, engine::HttpFields> forms_;
    // Last, so it stops before what its handler reads goes away.
    engine::testing::LoopbackServer server_;
};

// {"status":"1",...,"data":<data>} as the account server answers a success.
inline engine::testing::LoopbackResponse okAnswer(const std::string& dataJson) {
    return engine::testing::LoopbackResponse::json(R"({"status":"1","error":{"code":""},"data":)" + dataJson +
                                                   "}");
}
// {"status":"0",...}: a refusal with status 200.
inline engine::testing::LoopbackResponse refusalAnswer() {
    return engine::testing::LoopbackResponse::json(R"({"status":"0","error":{"code":"124"},"data":null})");
}
// A failing server: status 500 and a page that is no reply.
inline engine::testing::LoopbackResponse serverError() {
    return engine::testing::LoopbackResponse::text(500, "<html>down</html>", "text/html");
}

// The menu scene in a world whose account server is the stateful server behind a front.
class MenuServerTest : public ::testing::Test {
protected:
    MenuServerTest() {
        world.provide<engine::Platform>(&platform);
        world.provide<WallClock>(&clock);
        config.contentDir = menutest::shippedContent();
        config.lessons = menutest::uniformSets(7);
    }

    static ServerSettings expectedSettings() {
        ServerSettings s;
        s.appKey = kTestAppKey;
        s.medalWord = kTestMedalWord;
        return s;
    }

    // Not a first run, with the age and learning language stored.
    void storeChild(int age, Lang lang) {
        world.prefs.setInt(PrefKeys::FIRST_TIME_OPEN_APP, 0);
        world.prefs.setInt(KiboAPI::AGE, age);
        world.prefs.setInt(PrefKeys::LANGUAGE, static_cast<int>(lang));
    }

    // A parent with one child profile signed in through the server; returns the profile's id (not selected
    // when `select` is false). The profile's age (by the test clock) and language are the stored ones, so
    // its details change neither. The front's record starts afresh.
    std::string signIn(bool select = true) {
        const std::string account = server.addAccount("0912345678", "mai@example.com", "pw", "Mai");
        const bool vietnamese = world.prefs.getInt(PrefKeys::LANGUAGE, 0) == static_cast<int>(Lang::VI);
        const std::string profile =
            server.addProfile(account, "Na", kTestYear - world.prefs.getInt(KiboAPI::AGE, 4), "avatar_1",
                              vietnamese ? "Lang-Vi" : "Lang-Eng");
        bool done = false;
        std::string reply;
        world.user().Login("0912345678", "pw", [&](bool, const std::string& r) {
            done = true;
            reply = r;
        });
        EXPECT_TRUE(runUntil([&] { return done; }));
        auto parsed = ServerReply::parse(reply);
        EXPECT_TRUE(parsed && parsed->isSuccess()) << reply;
        KiboAPI::SetSecretKey(parsed ? parsed->text("secretKey").value_or("") : "");
        world.prefs.setString(KiboAPI::ACCOUNT_ID_STRING, account);
        world.prefs.setInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 1);
        if (select) world.prefs.setString(KiboAPI::SUB_ACCOUNT_ID, profile);
        front.clearRecord();
        return profile;
    }

    // Register the shell's scenes and load the menu; returns once InitAllViews has run.
    void loadMenu() {
        registerShellScenes(world, config);
        world.loadScene(kMenuScene);
        world.frames(2);
    }

    // Step frames until `done` holds, letting real time pass while requests are in flight; false after
    // `worldSeconds` of world time.
    bool runUntil(const std::function<bool()>& done, double worldSeconds = 30) {
        const double end = world.time() + worldSeconds;
        const auto realEnd = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (world.time() >= end || std::chrono::steady_clock::now() > realEnd) return false;
            step();
        }
        return true;
    }
    // Step for `seconds` of world time, letting requests in flight complete.
    void advance(double seconds) {
        const double end = world.time() + seconds - 1e-6;
        while (world.time() < end)
            step();
    }
    // No request is in flight.
    bool idle() const { return world.http.pendingCount() == 0; }

    ViewManager* views() const { return ViewManager::Find(); }
    View* current() const { return views()->currView.get(); }
    homeScript* home() const { return views()->GetView<homeScript>(); }
    KiboGameManager* runner() const { return KiboGameManager::Instance(); }
    // Loads counted on the overlay have all ended and it is down.
    bool overlayBalanced() const {
        LoadingScript* l = LoadingScript::Instance();
        return l && !l->isShown() && l->loadCallCount == l->loadDoneCallCount;
    }

    // The test clock's year: mid-June of it.
    static constexpr int kTestYear = 2026;
    static std::chrono::system_clock::time_point testNow() {
        return std::chrono::sys_days{std::chrono::year{kTestYear} / std::chrono::June / 15};
    }

    WallClock clock{&MenuServerTest::testNow};
    StatefulAccountServer server{expectedSettings()};
    ServerFront front{server.baseUrl()};
    ServerTestWorld world{front.baseUrl()};
    engine::testing::FakePlatform fake{world};
    engine::Platform platform = fake.platform();
    ShellConfig config;
    // Called after every frame (screens-shown journals).
    std::function<void()> afterFrame;

private:
    void step() {
        world.step();
        if (afterFrame) afterFrame();
        if (!idle()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
};

} // namespace kibo::testing
