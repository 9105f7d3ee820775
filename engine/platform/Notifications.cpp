/*
 * Keeps channels and sent notifications in memory and writes them to the log. A channel must be
 * registered before send() accepts a notification for it; otherwise nothing is stored and send()
 * returns false.
 */
#include "engine/platform/Notifications.h"

#include <ctime>

#include "engine/core/Log.h"

namespace engine {

// Only the time of day is replaced, so the result may lie in the past: asking for 08:00 at 20:00
// gives this morning.
std::chrono::system_clock::time_point todayAtLocalTime(int hour, int minute, int second) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // -1 lets mktime work out daylight saving for the requested time; keeping the current flag
    // could shift the result by an hour on a changeover day.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

void DesktopNotifications::registerChannel(const NotificationChannel& channel) {
    // Registering a known id replaces its entry in place, so ids stay unique and no second log
    // line appears.
    for (NotificationChannel& c : channels_)
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    channels_.push_back(channel);
    Log::info("notifications: channel " + channel.id + " registered");
}

bool DesktopNotifications::send(const Notification& notification) {
    bool known = false;
    for (const NotificationChannel& c : channels_)
        known = known || c.id == notification.channelId;
    if (!known) {
        Log::warning("notifications: no channel " + notification.channelId);
        return false;
    }
    scheduled_.push_back(notification);
    std::time_t when = std::chrono::system_clock::to_time_t(notification.firstFire);
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    // The repeat part appears only for a positive interval: 86400 adds ", every 86400 s", while 0
    // adds nothing.
    Log::info("notifications: \"" + notification.title + "\" scheduled on " + notification.channelId +
              " for " + stamp +
              (notification.repeatInterval.count() > 0
                   ? ", every " + std::to_string(notification.repeatInterval.count()) + " s"
                   : std::string()));
    return true;
}

} // namespace engine
