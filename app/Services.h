// The engine services of the desktop program, made once and registered with the world.
//
// Registered with world.provide<T>(): engine::Platform (the whole set) and each of its services by its
// interface (DeviceInfo, Localization, Notifications, Permissions, FrontCamera, ShareSheet, ImagePicker,
// LinkOpener, AppControl; the engine's desktop services, with permissions that follow the capture device
// and shares that also go to the clipboard), Preferences (SQLite in the data directory), SecretStore (a
// private file in the data directory), HttpClient (libcurl). The world's BundleCache gets the content base
// and fetches file:// and http(s) bundles. The services must outlive the world: declare them before it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SecretStore.h"

namespace app {

// What the services depend on.
struct ServiceOptions {
    // Content base URL (file://, http:// or https://, ending in "/"); empty: bundles have no base.
    std::string contentUrl;
    // Whether a capture device exists (the microphone permission follows it).
    std::function<bool()> hasMicrophone;
};

// Owns the desktop services.
class AppServices {
public:
    AppServices() = default;
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // Make the services and register them with `world`.
    void install(engine::World& world, const ServiceOptions& options);
    // The platform services.
    engine::Platform& platform() { return platform_; }
    // Deliver finished HTTP requests (once a frame, before the frame runs).
    void pump();
    // Make the preferences durable (before exit).
    void save();

private:
    engine::Platform platform_;
    std::unique_ptr<engine::Preferences> preferences_;
    std::unique_ptr<engine::SecretStore> secrets_;
    std::unique_ptr<engine::HttpClient> http_;
};

} // namespace app
