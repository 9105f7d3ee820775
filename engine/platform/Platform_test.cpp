/*
 * Tests the desktop platform services, the link and process helpers beneath them, and the fake
 * platform used by other tests. Environment variables are changed through ScopedEnv, and link
 * tests pass in a recording spawner so that no program is started. The process test does run a
 * real program, printf, to see the arguments arrive. Log output is checked through LogRecorder
 * where a message is part of the behaviour.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/platform/Platform.h"
#include "engine/platform/Process.h"
#include "engine/testing/FakeBundles.h"
#include "engine/testing/FakePlatform.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Sets an environment variable for one scope.
struct ScopedEnv {
    std::string name;
    std::optional<std::string> saved;
    ScopedEnv(std::string n, const char* value) : name(std::move(n)) {
        // Copied into a string at once, because the setenv below may invalidate the pointer. When
        // the variable was not set, saved stays empty and the destructor unsets it again.
        if (const char* old = std::getenv(name.c_str())) saved = old;
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }
    ~ScopedEnv() {
        if (saved)
            setenv(name.c_str(), saved->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

} // namespace

TEST(DeviceInfo, LanguageComesFromTheLocale) {
    // The language is the part before the region, in either letter case: "EN_gb" is English. Both
    // "id" and the older code "in" mean Indonesian, while "vie" shows that a longer word starting
    // with a known code does not match.
    struct Case {
        const char* locale;
        DeviceLanguage language;
    } cases[] = {
        {"vi_VN.UTF-8", DeviceLanguage::Vietnamese},
        {"vi", DeviceLanguage::Vietnamese},
        {"id_ID.UTF-8", DeviceLanguage::Indonesian},
        {"in_ID", DeviceLanguage::Indonesian},
        {"en_US.UTF-8", DeviceLanguage::English},
        {"EN_gb", DeviceLanguage::English},
        {"C", DeviceLanguage::Other},
        {"POSIX", DeviceLanguage::Other},
        {"", DeviceLanguage::Other},
        {"vie", DeviceLanguage::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageOfLocale(c.locale), c.language) << c.locale;

    // LC_ALL has to be unset here, or a value from the machine running the test could decide the
    // language. LC_MESSAGES then wins over LANG, giving Indonesian.
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", "id_ID.UTF-8"), lang("LANG", "vi_VN.UTF-8");
    EXPECT_TRUE(DesktopDeviceInfo().isIndonesian());
    // With LC_MESSAGES gone too, LANG decides and the language becomes Vietnamese. Guards are
    // destroyed in reverse order, so this one puts back id_ID.UTF-8 before the outer guard
    // restores the value from before the test.
    ScopedEnv noMessages("LC_MESSAGES", nullptr);
    DesktopDeviceInfo device(DesktopDeviceOptions{"2.3.4", "/data"});
    EXPECT_TRUE(device.isVietnamese());
    EXPECT_FALSE(device.isWindowsDesktop());
    EXPECT_EQ(device.appVersion(), "2.3.4");
    EXPECT_EQ(device.dataFolder(), "/data");
    EXPECT_FALSE(device.model().empty());
}

TEST(Platform, DesktopServicesStartFromTheDevice) {
    TempDirectory data;
    TestWorld world;
    // LC_ALL is enough to fix the device language, whatever the other locale variables hold.
    ScopedEnv all("LC_ALL", "vi_VN.UTF-8");
    PlatformOptions options;
    options.appVersion = "1.2.3";
    options.dataFolder = data.path();
    Platform p = Platform::desktop(world, options);
    EXPECT_EQ(p.device->appVersion(), "1.2.3");
    EXPECT_EQ(p.localization->language(), "Vietnamese");
    EXPECT_TRUE(p.camera->cameras().empty());
    // The desktop camera service lists no cameras and refuses to open one, yet the camera
    // permission below is granted.
    EXPECT_FALSE(p.camera->open("front", 400, 200));
    EXPECT_TRUE(p.permissions->has(kPermissionCamera));
    EXPECT_FALSE(p.app->isQuitRequested());
    p.app->relaunch();
    // A relaunch is also a quit request, so both flags must be set after the one call.
    EXPECT_TRUE(p.app->isQuitRequested() && p.app->isRelaunchRequested());

    LogRecorder log;
    bool wasEnabled = Log::isEnabled();
    // Logging is switched on for the share alone, as its message with the file path is checked
    // below, and the earlier setting is put back before any assertion can leave the test.
    Log::setEnabled(true);
    bool shared = p.share->share("Kibo", "Học cùng Kibo https://example.com");
    Log::setEnabled(wasEnabled);
    ASSERT_TRUE(shared);
    // The interface has no lastFile, so the test goes down to the desktop class that
    // Platform::desktop creates.
    auto* desktopShare = static_cast<DesktopShareSheet*>(p.share.get());
    EXPECT_EQ(desktopShare->lastFile().parent_path(), data / "shared");
    std::ifstream in(desktopShare->lastFile());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "Kibo\n\nHọc cùng Kibo https://example.com\n");
    EXPECT_TRUE(log.contains(desktopShare->lastFile().string()));
}

TEST(Notifications, ChannelFirstThenScheduledAndRemembered) {
    DesktopNotifications n;
    Notification reminder{"01", "Học bài", "Đến giờ học rồi", todayAtLocalTime(20, 0),
                          std::chrono::hours(24)};
    // No channel "01" exists yet, so the reminder is refused; the count of one further down shows
    // that it was not kept either.
    EXPECT_FALSE(n.send(reminder));
    n.registerChannel({"01", "01", "Noti", 3});
    // Registering the same id again must update the channel and not add a second one.
    n.registerChannel({"01", "01", "Noti", 3});
    EXPECT_EQ(n.channels().size(), 1u);
    EXPECT_TRUE(n.send(reminder));
    ASSERT_EQ(n.scheduled().size(), 1u);
    // The stored time is turned back into local time to check that 20:00 today was meant in the
    // local zone.
    std::time_t at = std::chrono::system_clock::to_time_t(n.scheduled()[0].firstFire);
    std::tm local{};
    localtime_r(&at, &local);
    EXPECT_EQ(local.tm_hour, 20);
    EXPECT_EQ(local.tm_min, 0);
    std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    EXPECT_EQ(local.tm_yday, today.tm_yday);
}

TEST(LinkOpener, OnlyWebMailAndTelephoneLinksReachTheOpenerAsOneArgument) {
    std::vector<std::vector<std::string>> spawned;
    bool spawnWorks = true;
    // The spawner keeps each argument vector and returns spawnWorks, which lets the test play a
    // failing start later on.
    DesktopLinkOpener opener([&](const std::vector<std::string>& argv) {
        spawned.push_back(argv);
        return spawnWorks;
    });
    const char* accepted[] = {"https://example.com/page?a=1&b=2",
                              "http://example.com",
                              "HTTPS://EXAMPLE.COM",
                              "mailto:help@example.com?subject=Hi&body=Xin%20ch%C3%A0o",
                              "tel://0123456789",
                              "tel:+84123",
                              "https://example.com/$(reboot);rm -rf ~"};
    for (const char* url : accepted)
        EXPECT_TRUE(opener.open(url)) << url;
    ASSERT_EQ(spawned.size(), std::size(accepted));
    // The whole link is one argument after the program name. The "$(reboot)", the semicolon and
    // the space stay plain text because no shell reads them.
    EXPECT_EQ(spawned.back(),
              (std::vector<std::string>{"xdg-open", "https://example.com/$(reboot);rm -rf ~"}));

    LogRecorder log;
    spawned.clear();
    // Besides foreign schemes, the list has links with nothing after the scheme, a leading dash
    // that a program could read as an option, and a line break within an otherwise good link.
    const char* refused[] = {"file:///etc/passwd",
                             "javascript:alert(1)",
                             "market://details?id=x",
                             "-help",
                             "https:",
                             "https://",
                             "noscheme",
                             "",
                             "https://example.com/\nsecond",
                             "ftp://example.com"};
    for (const char* url : refused)
        EXPECT_FALSE(opener.open(url)) << url;
    EXPECT_TRUE(spawned.empty());

    // An accepted link still reports failure when the opener cannot be started.
    spawnWorks = false;
    EXPECT_FALSE(opener.open("https://example.com"));
}

// Promotion links come from the remote configuration: a mail link may prefill a message, never attach a
// file or add hidden recipients.
TEST(LinkOpener, MailLinksCarryOnlyTheAddressSubjectBodyAndCc) {
    std::vector<std::vector<std::string>> spawned;
    DesktopLinkOpener opener([&](const std::vector<std::string>& argv) {
        spawned.push_back(argv);
        return true;
    });
    struct Case {
        const char* url;
        bool opened;
    };
    // Field names match in any letter case and are decoded before the check: "%61ttach" is
    // "attach" and is refused. Separators count only when written plainly, so "%26" inside a
    // subject does not begin a new field. An encoded "?" in the address is refused, and an empty
    // field after a last "&" does no harm.
    const Case cases[] = {
        {"mailto:help@example.com", true},
        {"MAILTO:help@example.com?Subject=Hi&BODY=line%0D%0Atwo&cc=a@example.com", true},
        {"mailto:help@example.com?subject=a%26attach%3D~%2F.ssh%2Fid_rsa", true}, // an encoded '&' is text
        {"mailto:help@example.com?subject=", true},
        {"mailto:help@example.com?attach=/etc/passwd", false},
        {"mailto:help@example.com?subject=Hi&attachment=~/.ssh/id_rsa", false},
        {"mailto:help@example.com?subject=Hi&%61ttach=/etc/passwd", false},
        {"mailto:help@example.com?bcc=spy@example.com", false},
        {"mailto:help@example.com?to=other@example.com", false},
        {"mailto:help@example.com?subject=Hi&", true},
        {"mailto:help@example.com%3Fattach%3D%2Fetc%2Fpasswd", false},
    };
    for (const Case& c : cases) {
        LogRecorder log;
        spawned.clear();
        EXPECT_EQ(opener.open(c.url), c.opened) << c.url;
        EXPECT_EQ(spawned.size(), c.opened ? 1u : 0u) << c.url;
        // The check without opening must agree with open for every case, so callers can ask
        // beforehand.
        EXPECT_EQ(isOpenableLink(c.url), c.opened) << c.url;
        if (!c.opened) {
            EXPECT_TRUE(log.contains("link opener: refused a mailto")) << c.url;
        }
    }
}

TEST(Process, ArgumentsReachTheProgramUnchangedWithoutAShell) {
    std::filesystem::path printf = findProgram("printf");
    ASSERT_FALSE(printf.empty());
    int code = -1;
    std::optional<std::string> out =
        runAndCapture({printf.string(), "%s|", "a b", "$(echo no)", "'q'"}, &code);
    ASSERT_TRUE(out);
    // printf repeats its format for each remaining argument, so the bars show where one ends:
    // three arguments give three pieces, with the spaces, quotes and "$(echo no)" untouched.
    EXPECT_EQ(*out, "a b|$(echo no)|'q'|");
    EXPECT_EQ(code, 0);
    // A program that cannot start gives no value at all, which is different from one that ran and
    // printed nothing.
    EXPECT_FALSE(runAndCapture({"/nonexistent/program"}));
    EXPECT_TRUE(findProgram("surely-no-such-program-kibo").empty());
    EXPECT_FALSE(spawnProgram({"surely-no-such-program-kibo"}));
}

TEST(FakePlatform, HandsOutTheSameDoublesBehindTheInterfaces) {
    TestWorld world;
    FakePlatform fake(world);
    // Changes made on the fake after this point are seen through the Platform's interfaces, as
    // both hold the same objects.
    fake.device->modelText = "iPad Pro";
    fake.camera->devices = {{"back", false}, {"front", true}};
    Platform p = fake.platform();
    EXPECT_EQ(p.device->model(), "iPad Pro");
    EXPECT_FALSE(p.permissions->has(kPermissionCamera));
    ASSERT_TRUE(p.camera->open("front", 400, 200));
    // Opening alone gives no texture; it appears after play, with the width asked for in open.
    EXPECT_EQ(p.camera->texture(), nullptr);
    p.camera->play();
    ASSERT_TRUE(p.camera->texture());
    EXPECT_EQ(p.camera->texture()->width, 400);
    p.links->open("javascript:x");
    EXPECT_EQ(fake.links->refused.size(), 1u);
    fake.imagePicker->nextPath = "/tmp/x.png";
    EXPECT_EQ(p.imagePicker->pick("image/*", ""), "/tmp/x.png");
}
