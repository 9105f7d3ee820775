// The platform services of the current world, each with a safe stand-in when the world provides none.
//
// A service is found as provided by itself (`world.provide<engine::DeviceInfo>(p)`), else as a member of a
// provided engine::Platform (`world.provide<engine::Platform>(&platform)`). Without either, a stand-in
// answers and the miss is logged once per service.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Notifications.h"

namespace engine {
class AppControl;
class LinkOpener;
class ShareSheet;
} // namespace engine

namespace kibo {

// Calendar time for the few things that need it (the study reminder). The app provides one reading the
// system clock; tests provide a fixed one.
struct WallClock {
    std::function<std::chrono::system_clock::time_point()> now;
};

// The device facts (stand-in: an English device of the default app version).
engine::DeviceInfo& deviceInfo();
// The localization lookup (stand-in: the built-in table).
engine::Localization& localization();
// The local notification scheduler (stand-in: one that only records).
engine::Notifications& notifications();
// The share sheet, the link opener and the app control, or null when the world provides none (logged once).
engine::ShareSheet* shareSheet();
engine::LinkOpener* linkOpener();
engine::AppControl* appControl();
// The text of a localization term in the interface language.
std::string translate(std::string_view term);
// The provided wall clock's time, or none when the world has no clock.
std::optional<std::chrono::system_clock::time_point> wallClockNow();

} // namespace kibo
