// Local notifications: channels and scheduled reminders.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace engine {

// A channel notifications are sent on.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    // 3 is the platform's default importance.
    int importance = 3;
};

// A notification to show at a time, optionally repeating.
struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    std::chrono::system_clock::time_point firstFire;
    // Zero: shown once.
    std::chrono::seconds repeatInterval{0};
};

// The moment today at hh:mm:ss local time (also when it has passed).
std::chrono::system_clock::time_point todayAtLocalTime(int hour, int minute, int second = 0);

// Schedules local notifications.
class Notifications {
public:
    virtual ~Notifications() = default;
    // Register (or update) a channel.
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    // Schedule a notification on a registered channel; false when the channel is unknown.
    virtual bool send(const Notification& notification) = 0;
};

// The desktop has no scheduler that outlives the app: channels and notifications are logged and kept in
// memory for the run, and nothing is shown.
class DesktopNotifications : public Notifications {
public:
    void registerChannel(const NotificationChannel& channel) override;
    bool send(const Notification& notification) override;
    // Registered channels in registration order.
    const std::vector<NotificationChannel>& channels() const { return channels_; }
    // Scheduled notifications in order.
    const std::vector<Notification>& scheduled() const { return scheduled_; }

private:
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> scheduled_;
};

} // namespace engine
