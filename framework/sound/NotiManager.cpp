/*
 * Sends one daily repeating notification when the component starts and the first-open key is not
 * stored. awake registers the channel, works out the next evening time from the wall clock and
 * hands over a reminder worded for the learning language.
 */
#include "framework/sound/NotiManager.h"

#include "engine/core/Log.h"
#include "framework/core/LanguageScript.h"
#include "framework/core/PrefKeys.h"
#include "framework/core/PrefsExtra.h"
#include "framework/core/Services.h"

namespace kibo {
namespace {
constexpr std::chrono::hours kOneDay{24};
} // namespace

engine::Notification NotiManager::makeReminder(Lang lang, std::chrono::system_clock::time_point firstFire) {
    engine::Notification n;
    n.channelId = kChannelId;
    const bool vietnamese = lang == Lang::VI;
    // Every language other than Vietnamese gets the English wording, Lang::INDO included.
    n.title = vietnamese ? titleVi : titleEng;
    n.text = vietnamese ? content_Vi : content_ENG;
    n.firstFire = firstFire;
    n.repeatInterval = kOneDay;
    return n;
}

std::chrono::system_clock::time_point
NotiManager::nextReminderTime(std::chrono::system_clock::time_point now,
                              std::chrono::system_clock::time_point todayAt) {
    // The comparison is strict: at exactly 20:00 the result is tomorrow's 20:00, at 19:00 it is
    // today's.
    return todayAt > now ? todayAt : todayAt + kOneDay;
}

void NotiManager::awake() {
    if (prefs().hasKey(PrefKeys::FIRST_TIME_OPEN_APP)) return;
    engine::Notifications& service = notifications();
    // The channel comes before the reminder, which refers to it by id.
    service.registerChannel(engine::NotificationChannel{kChannelId, kChannelId, "Noti", 3});
    std::chrono::system_clock::time_point first = engine::todayAtLocalTime(kReminderHour, 0, 0);
    if (std::optional<std::chrono::system_clock::time_point> now = wallClockNow())
        first = nextReminderTime(*now, first);
    else
        engine::Log::warning("NotiManager: no wall clock; the first reminder is today's 20:00");
    service.send(makeReminder(LanguageScript::current(), first));
}

} // namespace kibo
