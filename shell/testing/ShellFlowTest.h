// Whole runs of the app's shell against the stateful account server on loopback: the real scenes with probe
// games, preferences in SQLite, the protected store in a file and the bundle cache in a temporary directory,
// the real HTTP client, a fixed date and seeded randomness. A run can be ended and the program started again
// on the same storage; the server lives across starts and can be stopped.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/BundleCache.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/platform/Localization.h"
#include "engine/storage/SecretStore.h"
#include "engine/storage/SqlitePreferences.h"
#include "engine/testing/TempDirectory.h"
#include "framework/core/PrefKeys.h"
#include "framework/core/Services.h"
#include "framework/testing/LessonHarness.h"
#include "shell/menu/MenuTest.h"
#include "shell/menu/ShellScenes.h"
#include "shell/menu/ViewManager.h"
#include "shell/rewards/MenuServerTest.h"
#include "shell/server/DeviceHelper.h"
#include "shell/server/KiboAPI.h"
#include "shell/testing/ServerTestWorld.h"
#include "shell/testing/StatefulAccountServer.h"

namespace kibo::testing {

class ShellFlowTest : public ::testing::Test {
protected:
    // One start of the program: its world and the services it opens on the shared storage.
    struct Device {
        explicit Device(ShellFlowTest& t)
            : h(LessonHarnessOptions{.lang = Lang::VI, .seed = t.seed}), prefs(t.dir / "preferences.sqlite"),
              secrets(t.dir / "secrets.json") {
            settings.accountBaseUrl = t.serverUrl;
            settings.configBaseUrl = t.serverUrl;
            settings.contentBaseUrl = t.serverUrl;
            settings.avatarHost = t.serverUrl + "/avatars/";
            settings.appKey = kTestAppKey;
            settings.medalWord = kTestMedalWord;
            engine::World& w = h.world();
            w.provide<engine::Preferences>(&prefs);
            w.provide<engine::SecretStore>(&secrets);
            w.provide<engine::DeviceInfo>(h.platform().device.get());
            w.provide<engine::Localization>(&localization);
            w.provide<engine::HttpClient>(&http);
            w.provide<ServerSettings>(&settings);
            w.provide<WallClock>(&clock);
            engine::BundleCacheOptions cache = w.system<engine::BundleCache>().options();
            cache.root = t.dir / "bundles";
            w.system<engine::BundleCache>().setOptions(cache);
            engine::Json level = engine::Json::object();
            level["data"] = engine::Json::array({engine::Json::object()});
            ProbeParams probe;
            probe.playSeconds = 1;
            h.addProbeGame(GAME_TYPE::A1, probe, level);
            // The library's game has twelve levels.
            engine::Json levels = engine::Json::object();
            levels["data"] = engine::Json::array();
            for (int i = 0; i < kLibraryLevels; ++i)
                levels["data"].push_back(engine::Json::object());
            h.addProbeGame(GAME_TYPE::B11, probe, levels);
        }
        LessonHarness h;
        engine::SqlitePreferences prefs;
        engine::FileSecretStore secrets;
        engine::CurlHttpClient http;
        engine::Localization localization;
        ServerSettings settings;
        WallClock clock{&ShellFlowTest::testNow};
    };

    ShellFlowTest() {
        config.contentDir = menutest::shippedContent();
        config.lessons = probeLessons();
        config.library = probeLibrary();
    }
    ~ShellFlowTest() override { device.reset(); }

    // Start the program at the splash on the storage as it stands; `before` may set preferences first.
    void start(const std::function<void(engine::Preferences&)>& before = {}) {
        device.reset();
        // A new process: nothing cached from the last one.
        DeviceHelper::myGUID.clear();
        device = std::make_unique<Device>(*this);
        if (before) before(device->prefs);
        registerShellScenes(world(), config);
        startAtSplash(world());
    }
    // The program ends: its preferences are saved as on quitting.
    void quit() {
        if (device) device->prefs.save();
        device.reset();
    }
    // Stop the account and configuration server: every later request finds nothing listening.
    void stopServer() { front.reset(); }

    LessonHarness& h() const { return device->h; }
    engine::testing::TestWorld& world() const { return device->h.world(); }
    engine::Preferences& prefs() const { return device->prefs; }
    engine::SecretStore& secrets() const { return device->secrets; }
    ViewManager* views() const { return ViewManager::Find(); }
    // The screen shown, by its object's name ("" outside the menu).
    std::string screen() const {
        if (!h().isLoaded(LessonHarness::kMenuScene) || !views() || !views()->currView) {
            return h().isLoaded("GameScenes") ? "(game scene)" : "(splash)";
        }
        return views()->currView->gameObject()->name();
    }
    template <class T> T* view() const { return views() ? views()->GetView<T>() : nullptr; }
    template <class T> bool showing() const { return views() && views()->currView.get() == view<T>(); }

    // Step frames until `done` holds, letting real time pass while requests are in flight. A hang fails at
    // once, after `worldSeconds` of world time or 15 s of real time, naming `what`, the screen shown and the
    // requests pending (kept in `lastHang`; a failure only when `report`).
    bool runUntil(const std::function<bool()>& done, const std::string& what, double worldSeconds = 30,
                  bool report = true) {
        const double end = world().time() + worldSeconds;
        const auto realEnd = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            if (world().time() >= end || std::chrono::steady_clock::now() > realEnd) {
                lastHang =
                    "waiting for " + what + ": still on " + screen() + " after " +
                    std::to_string(worldSeconds) + " s, " + std::to_string(device->http.pendingCount()) +
                    " requests pending; last paths: " + lastPaths() + "\nlast log lines:\n" + lastLogLines();
                if (report) ADD_FAILURE() << lastHang;
                return false;
            }
            step();
        }
        return true;
    }
    // Answer requests whose path starts with `prefix` from the server's front: a refusal (refusalAnswer(), or
    // refusalWithCode), a failure (serverError()), or never (a slow server: LoopbackResponse::Action::Never).
    void script(std::string prefix, engine::testing::LoopbackResponse response) {
        front->answerWith(std::move(prefix), std::move(response));
    }
    static engine::testing::LoopbackResponse refusalWithCode(const std::string& code) {
        return engine::testing::LoopbackResponse::json(R"({"status":"0","error":{"code":")" + code +
                                                       R"("},"data":null})");
    }
    static engine::testing::LoopbackResponse never() {
        engine::testing::LoopbackResponse r;
        r.action = engine::testing::LoopbackResponse::Action::Never;
        return r;
    }
    // Step for `seconds` of world time.
    void advance(double seconds) {
        const double end = world().time() + seconds - 1e-6;
        while (world().time() < end)
            step();
    }
    void tapUi(const engine::GameObject* obj) { menutest::tapUi(world(), obj); }
    // Loads counted on the overlay have all ended and it is down.
    bool overlayDown() const {
        LoadingScript* l = LoadingScript::Instance();
        return l && !l->isShown() && l->loadCallCount == l->loadDoneCallCount;
    }

    // A parent with one child profile of age 4 learning Vietnamese, signed in through the server as the
    // sign-in screen leaves it; returns the profile's id.
    std::string signInThroughTheServer() {
        const std::string account = server.addAccount("0912345678", "mai@example.com", "pw", "Mai");
        const std::string profile = server.addProfile(account, "Na", kTestYear - 4, "avatar_1", "Lang-Vi");
        ReplyRecorder login;
        DBService::Instance()->dbUser->Login("0912345678", "pw", login.callback());
        EXPECT_TRUE(runUntil([&] { return login.calls > 0; }, "the sign-in reply"));
        auto parsed = ServerReply::parse(login.reply);
        EXPECT_TRUE(parsed && parsed->isSuccess()) << login.reply;
        KiboAPI::SetSecretKey(parsed ? parsed->text("secretKey").value_or("") : "");
        prefs().setString(KiboAPI::ACCOUNT_ID_STRING, account);
        prefs().setInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 1);
        prefs().setString(KiboAPI::SUB_ACCOUNT_ID, profile);
        return profile;
    }

    // Not a first run: age 4 and Vietnamese stored.
    static void storedChild(engine::Preferences& p) {
        p.setInt(PrefKeys::FIRST_TIME_OPEN_APP, 0);
        p.setInt(KiboAPI::AGE, 4);
        p.setInt(PrefKeys::LANGUAGE, static_cast<int>(Lang::VI));
    }

    // Per age and language a set of seven lessons of two probe games each.
    static LessonSets probeLessons() {
        LessonSets sets;
        for (int i = 0; i < 4; ++i) {
            auto set = std::make_shared<KiboLessonInfo>();
            set->label = "probe lessons";
            for (int n = 0; n < 7; ++n) {
                KiboLessonInfo::Lesson lesson;
                lesson.name = "Lesson " + std::to_string(n + 1);
                lesson.lessonList = {KiboLessonInfo::InfoCustomGame(GAME_TYPE::A1, 1, false),
                                     KiboLessonInfo::InfoCustomGame(GAME_TYPE::B11, 1, false)};
                set->lessonList.push_back(lesson);
            }
            sets.eng[i] = sets.vi[i] = set;
        }
        return sets;
    }

    // The library: a curriculum category with one set per language (six one-game lessons), and a games
    // category with one game of twelve levels.
    static constexpr int kLibraryLevels = 12;
    static constexpr const char* kLibraryGame = "Boxes";
    static LibraryContent probeLibrary() {
        auto curriculum = std::make_shared<KiboGameCategory>();
        curriculum->isPlayedByCurriculum = true;
        curriculum->category.categoryName = "Lessons";
        for (const char* label : {"vi-1", "eng-1"}) {
            auto set = std::make_shared<KiboLessonInfo>();
            set->label = label;
            for (int i = 0; i < 6; ++i) {
                KiboLessonInfo::Lesson lesson;
                lesson.name = std::string(label) + " lesson " + std::to_string(i + 1);
                lesson.lessonList = {KiboLessonInfo::InfoCustomGame(GAME_TYPE::A1, 1, true)};
                set->lessonList.push_back(lesson);
            }
            (std::string(label) == "vi-1" ? curriculum->LessonInfoVi : curriculum->lessonInfoEng) = {set};
        }
        auto games = std::make_shared<KiboGameCategory>();
        games->category.categoryName = "Games";
        auto game = std::make_shared<LibraryGame>();
        game->assetName = kLibraryGame;
        game->game.type = GAME_TYPE::B11;
        game->game.name = kLibraryGame;
        games->category.games = {game};
        LibraryContent content;
        content.categories = {curriculum, games};
        return content;
    }

    static ServerSettings expectedSettings() {
        ServerSettings s;
        s.appKey = kTestAppKey;
        s.medalWord = kTestMedalWord;
        return s;
    }
    static constexpr int kTestYear = 2026;
    static std::chrono::system_clock::time_point testNow() {
        return std::chrono::sys_days{std::chrono::year{kTestYear} / std::chrono::June / 15};
    }

    engine::testing::TempDirectory dir;
    StatefulAccountServer server{expectedSettings()};
    std::unique_ptr<ServerFront> front = std::make_unique<ServerFront>(server.baseUrl());
    // Where the program finds its servers (the front's address, kept when the front is stopped).
    std::string serverUrl = front->baseUrl();
    uint64_t seed = 4242;
    // The screens shown, in order (each change seen between frames once).
    std::vector<std::string> journal;
    // What the last hang of runUntil said.
    std::string lastHang;
    ShellConfig config;
    std::unique_ptr<Device> device;

private:
    std::string lastLogLines() const {
        const auto& lines = h().logLines();
        std::string out;
        for (size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i)
            out += "  " + lines[i].text + "\n";
        return out;
    }
    std::string lastPaths() const {
        if (!front) return "(server stopped)";
        const auto paths = front->paths();
        std::string out;
        for (size_t i = paths.size() > 5 ? paths.size() - 5 : 0; i < paths.size(); ++i)
            out += paths[i] + " ";
        return out;
    }
    void step() {
        world().step();
        if (const std::string s = screen(); journal.empty() || journal.back() != s) journal.push_back(s);
        if (device->http.pendingCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
};

} // namespace kibo::testing
