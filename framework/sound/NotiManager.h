// The daily study reminder, scheduled on the app's first start.
#pragma once

#include <chrono>

#include "engine/core/Component.h"
#include "engine/platform/Notifications.h"
#include "framework/core/Lang.h"

namespace kibo {

// Schedules the 20:00 reminder when it starts and "firsttimeopenapp" is not yet stored.
class NotiManager : public engine::Cloneable<NotiManager> {
public:
    static constexpr const char* titleVi = "Kibo";
    static constexpr const char* titleEng = "Kibo";
    static constexpr const char* content_Vi =
        "Đã đến giờ học rồi! Các con mở ứng dụng Kibo để học cùng cô nhé!";
    static constexpr const char* content_ENG =
        "It's time to study! Please open Kibo application to study right now!";
    // The reminder's channel.
    static constexpr const char* kChannelId = "01";
    // The hour of the daily reminder, local time.
    static constexpr int kReminderHour = 20;

    // The reminder for a learning language, first fired at `firstFire` and then every day.
    static engine::Notification makeReminder(Lang lang, std::chrono::system_clock::time_point firstFire);
    // The first 20:00 still to come after `now`: today's, or tomorrow's once today's has passed.
    static std::chrono::system_clock::time_point
    nextReminderTime(std::chrono::system_clock::time_point now,
                     std::chrono::system_clock::time_point todayAt);

    // Registers the channel and sends the reminder on the first start.
    void awake() override;
};

} // namespace kibo
