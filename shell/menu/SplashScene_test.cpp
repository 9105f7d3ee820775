/*
 * Drives the splash scene in a simulated world with scripted HTTP replies, moves time past the
 * animation, and checks which screen is up and what the preferences hold. One table covers the
 * decision for replies that are in time, late, failed, absent or unreadable, with and without a
 * stored configuration. Smaller tests cover the first-open popup flag, the splash sound and the
 * comparison of versions. The table's cases share one world, so each clears the preferences and
 * the scripted replies first and hides the no-network panel at its end.
 */
#include <optional>
#include <string>

#include "engine/testing/TestWorld.h"
#include "framework/core/LoadingScript.h"
#include "shell/menu/MenuTest.h"
#include "shell/menu/OtherAppDataStorer.h"
#include "shell/menu/SplashScene.h"

namespace kibo::menutest {
namespace {

constexpr const char* kConfigPath = "/api/list_configs_and_campaigns";

class SplashTest : public MenuTest {
protected:
    SplashTest() { registerShellScenes(world, config); }

    void startSplash() {
        startAtSplash(world);
        // The frames come before the search, so that the scene has had time to open and its
        // component can be found.
        world.frames(2);
        splash = world.findObjectOfType<SplashScene>();
    }
    // Run past the splash animation (2.5 s) and the scene change after it.
    void finishSplash() { world.advance(config.splashSeconds + 0.2); }

    bool menuOpen() const { return world.isLoaded(kMenuScene); }
    bool noNetworkShown() const {
        LoadingScript* loading = world.findObjectOfType<LoadingScript>();
        return loading && loading->goNoInternet && loading->goNoInternet->activeSelf();
    }
    bool forceUpdateShown() const {
        return splash && splash->goForceUpdate && splash->goForceUpdate->activeSelf();
    }

    SplashScene* splash = nullptr;
};

std::string configReply(std::optional<std::string> forceVersion, bool firstPopup = false) {
    engine::Json config = engine::Json::object();
    // Without a forced version the key is left out, which requiredVersion reads as no demand. The
    // version is written as a JSON string, so 1.10 keeps its zero.
    if (forceVersion) config["force_update_appversion"] = *forceVersion;
    config["first_open_app_popup"] = firstPopup ? 1 : 0;
    engine::Json reply = engine::Json::object();
    reply["config"] = config;
    reply["campaigns"] = engine::Json::array();
    return engine::toCompactText(reply);
}

// The one decision after the splash animation.
TEST_F(SplashTest, DecisionTable) {
    enum class Reply { Before, After, Failure, Never, NotJson };
    enum class Screen { Menu, NoNetwork, ForceUpdate };
    struct Case {
        const char* what;
        Reply reply;
        // One body is built from this and serves as the reply and as the stored text, so in the
        // offline cases it is the stored demand.
        std::optional<std::string> force;
        const char* appVersion;
        bool storedBefore;
        Screen shown;
        // Checked three seconds after the screen, so a reply that came too late for the decision
        // but was stored counts as true.
        bool storedAfter;
    };
    // With 1.9 required and 1.10.0 installed the second parts compare as 9 < 10 and the menu
    // opens; compared as text, 1.9 would count as newer and force an update.
    const Case cases[] = {
        {"reply in time, no forced update", Reply::Before, std::nullopt, "1.0.9", false, Screen::Menu, true},
        {"reply in time, newer version required", Reply::Before, "1.1", "1.0.9", false, Screen::ForceUpdate,
         true},
        {"reply in time, same version required", Reply::Before, "1.0", "1.0.9", false, Screen::Menu, true},
        {"two-digit minor read as a number", Reply::Before, "1.9", "1.10.0", false, Screen::Menu, true},
        {"two-digit minor required", Reply::Before, "1.10", "1.9.3", false, Screen::ForceUpdate, true},
        {"unreadable required version", Reply::Before, "soon", "1.0.0", false, Screen::Menu, true},
        {"reply after the animation", Reply::After, std::nullopt, "1.0.0", false, Screen::NoNetwork, true},
        {"request failed", Reply::Failure, std::nullopt, "1.0.0", false, Screen::NoNetwork, false},
        {"no answer", Reply::Never, std::nullopt, "1.0.0", false, Screen::NoNetwork, false},
        {"reply not JSON", Reply::NotJson, std::nullopt, "1.0.0", false, Screen::NoNetwork, false},
        {"offline with a stored configuration", Reply::Failure, std::nullopt, "1.0.0", true, Screen::Menu,
         true},
        {"offline, stored configuration forces", Reply::Failure, "2.0", "1.0.0", true, Screen::ForceUpdate,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before the stored body is put in, so nothing kept by the case before can decide
        // this one.
        prefs.deleteAll();
        http.clearScript();
        // Set before the splash starts, because both OnConfig and decide() read the version from
        // the device.
        fake.device->version = c.appVersion;
        const std::string body = configReply(c.force);
        if (c.storedBefore) prefs.setString(KiboAPI::PREF_CONFIG_STRING, body);
        switch (c.reply) {
        case Reply::Before:
            http.on(kConfigPath, engine::testing::FakeHttpReply::json(body));
            break;
        case Reply::After: {
            auto late = engine::testing::FakeHttpReply::json(body);
            // At one pump a frame and 60 frames a second this is 4 s: after the 2.5 s animation,
            // yet before the screen is first checked at about 5.1 s. The no-network panel must
            // therefore survive a reply that has already arrived.
            late.delayPumps = 60 * 4;
            http.on(kConfigPath, late);
            break;
        }
        case Reply::Failure:
            http.on(kConfigPath, engine::testing::FakeHttpReply::failure());
            break;
        case Reply::Never:
            http.on(kConfigPath, engine::testing::FakeHttpReply::never());
            break;
        case Reply::NotJson:
            // The request itself succeeds here, so this case reaches the refusal in OnConfig and
            // not its branch for a failed request.
            http.on(kConfigPath, engine::testing::FakeHttpReply::json("<html>"));
            break;
        }
        // Made anew for each case, before the splash starts, so the log checks below see this
        // case's lines.
        engine::testing::LogRecorder log;
        startSplash();
        ASSERT_TRUE(splash);
        EXPECT_EQ(world.targetFrameRate(), 60);
        // Ties the clip's name to SplashScene's animation index: a reordered clip list in the
        // builder fails here.
        EXPECT_EQ(splash->splashFigure->currentName(), "intro");
        // Stops 0.1 s short of the animation's end, at 2.4 of 2.5 s. A reply in time must not
        // bring the decision forward.
        world.advance(config.splashSeconds - 0.1);
        EXPECT_FALSE(splash->isDecided());
        finishSplash();
        EXPECT_EQ(menuOpen(), c.shown == Screen::Menu);
        // splash is a plain pointer into the splash scene, which may be gone once the menu has
        // loaded, so the panels are looked at only when no menu is expected.
        if (c.shown != Screen::Menu) {
            EXPECT_EQ(noNetworkShown(), c.shown == Screen::NoNetwork);
            EXPECT_EQ(forceUpdateShown(), c.shown == Screen::ForceUpdate);
        }
        // Gives a delayed reply time to be handled before the preferences are compared.
        world.advance(3);
        EXPECT_EQ(prefs.hasKey(KiboAPI::PREF_CONFIG_STRING), c.storedAfter);
        if (c.storedAfter) {
            EXPECT_EQ(prefs.getString(KiboAPI::PREF_CONFIG_STRING), body);
        }
        // A late reply changes nothing on screen.
        EXPECT_EQ(menuOpen(), c.shown == Screen::Menu);
        if (c.shown == Screen::NoNetwork) {
            EXPECT_TRUE(log.contains("get config False , force update False"));
        }
        // With a stored demand OnConfig never accepts a reply, so neither of these lines is
        // logged: decide() then writes get config False.
        if (c.shown == Screen::ForceUpdate && !c.storedBefore) {
            EXPECT_TRUE(log.contains("get config True , force update True"));
            EXPECT_TRUE(log.contains(*c.force + " anddddd " + c.appVersion + " force update True"));
        }
        // Left on, the panel could still be showing when the next case asks noNetworkShown().
        if (auto* loading = world.findObjectOfType<LoadingScript>())
            if (loading->goNoInternet) loading->goNoInternet->setActive(false);
    }
}

TEST_F(SplashTest, FirstOpenPopupFollowsTheConfiguration) {
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        // OnConfig only raises this flag, so each turn lowers it first and a true at the end must
        // come from this turn's reply.
        OtherAppDataStorer::Instance()->isOpenFirstPopup = false;
        http.on(kConfigPath, engine::testing::FakeHttpReply::json(configReply(std::nullopt, asked)));
        startSplash();
        finishSplash();
        EXPECT_TRUE(menuOpen());
        EXPECT_EQ(OtherAppDataStorer::Instance()->isOpenFirstPopup, asked);
    }
}

TEST_F(SplashTest, SplashSoundPlaysWithTheAnimation) {
    http.on(kConfigPath, engine::testing::FakeHttpReply::json(configReply(std::nullopt)));
    startSplash();
    ASSERT_TRUE(splash->SplashAudio);
    EXPECT_EQ(splash->SplashAudio->name, "splash");
    // One splash sends one request; a failed or slow one is not repeated.
    EXPECT_EQ(http.requestsTo(kConfigPath).size(), 1u);
}

TEST(VersionTest, ComparesDottedPartsAsNumbers) {
    struct Case {
        const char* required;
        const char* current;
        bool newer;
    };
    // 1.0.0 against 1 is equal once the missing parts read 0, and equal is not newer. The last
    // entry has more than nine digits in one part, so it is unreadable rather than very new.
    const Case cases[] = {{"1.1", "1.0.9", true},     {"1.0", "1.0.9", false},  {"1.0.10", "1.0.9", true},
                          {"1.10", "1.9", true},      {"1.9", "1.10.0", false}, {"2", "1.99.99", true},
                          {"1.0.0", "1", false},      {"1.0.1", "1", true},     {"", "1.0.0", false},
                          {"1..2", "1.0", false},     {"1.0", "x", false},      {"1.2b", "1.0", false},
                          {"99999999999", "1", false}};
    for (const Case& c : cases)
        EXPECT_EQ(isNewerVersion(c.required, c.current), c.newer) << c.required << " vs " << c.current;
}

} // namespace
} // namespace kibo::menutest
