/*
 * Starts a NotiManager in a fresh world for each row of a table and compares what reaches the fake
 * notification service. The rows vary the learning language, the local hour and whether the app
 * was opened before. Preferences, platform and clock must all be provided before the component is
 * added, because its start-up uses them at once.
 */
#include "framework/sound/NotiManager.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/FakePlatform.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/PrefKeys.h"
#include "framework/core/Services.h"

using namespace kibo;
using engine::testing::TestWorld;
using std::chrono::hours;

TEST(NotiManager, FirstStartSchedulesTheNextEveningReminderInTheLearningLanguage) {
    const auto today20 = engine::todayAtLocalTime(20, 0, 0);
    // The hours lie after, before and exactly on 20:00; the exact hit expects tomorrow, since a
    // reminder due now counts as passed. The INDO row also pins the fallback to the English text.
    struct Case {
        const char* label;
        Lang lang;
        int hour; // the clock's local hour at start
        bool firstRun;
        std::chrono::system_clock::time_point expected;
        const char* text;
    } cases[] = {
        {"VI at 21:00", Lang::VI, 21, true, today20 + hours(24), NotiManager::content_Vi},
        {"ENG at 19:00", Lang::ENG, 19, true, today20, NotiManager::content_ENG},
        {"INDO at 20:00", Lang::INDO, 20, true, today20 + hours(24), NotiManager::content_ENG},
        {"not the first run", Lang::VI, 9, false, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TestWorld world;
        engine::MemoryPreferences store;
        engine::testing::FakePlatform fake(world);
        engine::Platform platform = fake.platform();
        // The clock is built from the same local day as today20, so the expected times hold
        // whatever the real time of the run is.
        WallClock clock{[&] { return engine::todayAtLocalTime(c.hour, 0, 0); }};
        world.provide<engine::Preferences>(&store);
        world.provide<engine::Platform>(&platform);
        world.provide<WallClock>(&clock);
        store.setInt(PrefKeys::LANGUAGE, static_cast<int>(c.lang));
        // Any value would do, as start-up asks whether the key exists and does not read it.
        if (!c.firstRun) store.setInt(PrefKeys::FIRST_TIME_OPEN_APP, 1);

        world.createObject("Noti")->addComponent<NotiManager>();

        const auto& scheduled = fake.notifications->scheduled();
        // A later start must leave the service untouched: no channel and no reminder.
        if (!c.firstRun) {
            EXPECT_TRUE(scheduled.empty());
            EXPECT_TRUE(fake.notifications->channels().empty());
            continue;
        }
        ASSERT_EQ(fake.notifications->channels().size(), 1u);
        const engine::NotificationChannel& channel = fake.notifications->channels()[0];
        EXPECT_EQ(channel.id, "01");
        EXPECT_EQ(channel.name, "01");
        EXPECT_EQ(channel.description, "Noti");
        EXPECT_EQ(channel.importance, 3);
        ASSERT_EQ(scheduled.size(), 1u);
        EXPECT_EQ(scheduled[0].channelId, "01");
        EXPECT_EQ(scheduled[0].title, "Kibo");
        EXPECT_EQ(scheduled[0].text, c.text);
        EXPECT_EQ(scheduled[0].firstFire, c.expected);
        EXPECT_EQ(scheduled[0].repeatInterval, hours(24));
    }
}
