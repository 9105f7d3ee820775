#include "framework/core/Services.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace kibo {
namespace {

class StandInDevice final : public engine::DeviceInfo {
public:
    std::string model() const override { return "unknown"; }
    bool isWindowsDesktop() const override { return false; }
    engine::DeviceLanguage language() const override { return engine::DeviceLanguage::English; }
    std::string appVersion() const override { return engine::kDefaultAppVersion; }
    std::filesystem::path dataFolder() const override { return {}; }
};

// The flag belongs to the calling accessor and is static, so the warning comes once per process
// and not once per world.
void reportStandIn(bool& reported, const char* what) {
    if (reported) return;
    reported = true;
    engine::Log::warning(std::string("services: no ") + what + " provided; using a stand-in");
}

// The service T as provided alone or through a provided Platform's member, else nullptr.
template <class T> T* provided(std::shared_ptr<T> engine::Platform::*member) {
    engine::World* w = engine::World::current();
    if (!w) return nullptr;
    // A service provided on its own wins over the Platform's member, which lets a world replace a
    // single service.
    if (T* t = w->service<T>()) return t;
    // The raw pointer shares no ownership: it is good only while the Platform's member keeps the
    // service alive.
    if (engine::Platform* p = w->service<engine::Platform>())
        if (T* t = ((*p).*member).get()) return t;
    return nullptr;
}

} // namespace

engine::DeviceInfo& deviceInfo() {
    if (auto* d = provided(&engine::Platform::device)) return *d;
    static StandInDevice standIn;
    static bool reported = false;
    reportStandIn(reported, "device information");
    return standIn;
}

engine::Localization& localization() {
    if (auto* l = provided(&engine::Platform::localization)) return *l;
    // One object serves every world without a localization, so state set on it carries over from
    // one world to the next.
    static engine::Localization standIn;
    static bool reported = false;
    reportStandIn(reported, "localization");
    return standIn;
}

engine::Notifications& notifications() {
    if (auto* n = provided(&engine::Platform::notifications)) return *n;
    static engine::DesktopNotifications standIn;
    static bool reported = false;
    reportStandIn(reported, "notifications");
    return standIn;
}

namespace {

template <class T> T* reportedIfMissing(T* service, bool& reported, const char* what) {
    if (!service && !reported) {
        reported = true;
        engine::Log::warning(std::string("services: no ") + what + " provided");
    }
    return service;
}

} // namespace

engine::ShareSheet* shareSheet() {
    static bool reported = false;
    return reportedIfMissing(provided(&engine::Platform::share), reported, "share sheet");
}

engine::LinkOpener* linkOpener() {
    static bool reported = false;
    return reportedIfMissing(provided(&engine::Platform::links), reported, "link opener");
}

engine::AppControl* appControl() {
    static bool reported = false;
    return reportedIfMissing(provided(&engine::Platform::app), reported, "app control");
}

std::string translate(std::string_view term) {
    return localization().lookup(term);
}

std::optional<std::chrono::system_clock::time_point> wallClockNow() {
    engine::World* w = engine::World::current();
    WallClock* clock = w ? w->service<WallClock>() : nullptr;
    // A clock provided with an empty function counts as no clock, since calling an empty
    // std::function throws.
    if (!clock || !clock->now) return std::nullopt;
    return clock->now();
}

} // namespace kibo
