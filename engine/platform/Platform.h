// The platform services the app uses, one of each, behind small interfaces.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/Permissions.h"
#include "engine/platform/AppControl.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/FrontCamera.h"
#include "engine/platform/ImagePicker.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/ShareSheet.h"

namespace engine {

class World;

// Settings of the desktop services.
struct PlatformOptions {
    std::string appVersion = kDefaultAppVersion;
    // Empty: the XDG data directory.
    std::filesystem::path dataFolder;
    // A localization table file to add to the built-in terms; empty: none.
    std::filesystem::path localizationTable;
};

// One of each platform service. Tests build theirs with engine/testing/FakePlatform.h.
struct Platform {
    std::shared_ptr<DeviceInfo> device;
    std::shared_ptr<Localization> localization;
    std::shared_ptr<Notifications> notifications;
    std::shared_ptr<Permissions> permissions;
    std::shared_ptr<FrontCamera> camera;
    std::shared_ptr<ShareSheet> share;
    std::shared_ptr<ImagePicker> imagePicker;
    std::shared_ptr<LinkOpener> links;
    std::shared_ptr<AppControl> app;

    // The desktop services; permission answers are delivered through `world`, which must outlive them.
    // The interface language starts as the device language's.
    static Platform desktop(World& world, const PlatformOptions& options = {});
};

} // namespace engine
