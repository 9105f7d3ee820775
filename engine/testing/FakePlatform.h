// Test doubles of the platform services, with what they were asked recorded.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine::testing {

// Device facts set by the test.
class FakeDeviceInfo final : public DeviceInfo {
public:
    std::string modelText = "Test Phone";
    bool windowsDesktop = false;
    DeviceLanguage deviceLanguage = DeviceLanguage::English;
    std::string version = kDefaultAppVersion;
    std::filesystem::path folder = "/nonexistent/kibo-test-data";

    std::string model() const override { return modelText; }
    bool isWindowsDesktop() const override { return windowsDesktop; }
    DeviceLanguage language() const override { return deviceLanguage; }
    std::string appVersion() const override { return version; }
    std::filesystem::path dataFolder() const override { return folder; }
};

// A camera double: the cameras are set by the test; an opened, playing camera shows a grey picture of
// the requested size.
class FakeFrontCamera final : public FrontCamera {
public:
    std::vector<CameraDevice> devices;
    bool mirrored = false;
    int rotation = 0;
    // The camera opened last and the size asked for.
    std::string openedName;
    int requestedWidth = 0, requestedHeight = 0;

    std::vector<CameraDevice> cameras() const override { return devices; }
    bool open(std::string_view name, int width, int height) override;
    void play() override { playing_ = !openedName.empty(); }
    void stop() override { playing_ = false; }
    bool isPlaying() const override { return playing_; }
    bool isMirroredVertically() const override { return mirrored; }
    int rotationAngle() const override { return rotation; }
    std::shared_ptr<const Image> texture() const override { return playing_ ? frame_ : nullptr; }

private:
    bool playing_ = false;
    std::shared_ptr<const Image> frame_;
};

// Records shares.
class FakeShareSheet final : public ShareSheet {
public:
    struct Share {
        std::string subject;
        std::string text;
    };
    std::vector<Share> shares;
    bool share(const std::string& subject, const std::string& text) override {
        shares.push_back({subject, text});
        return true;
    }
};

// Answers picks with `nextPath` and records what was asked.
class FakeImagePicker final : public ImagePicker {
public:
    struct Pick {
        std::string mimeType;
        std::string title;
    };
    std::string nextPath;
    std::vector<Pick> picks;
    std::string pick(std::string_view mimeType, std::string_view title) override {
        picks.push_back({std::string(mimeType), std::string(title)});
        return nextPath;
    }
};

// Records the links opened and refused, refusing as the desktop does.
class FakeLinkOpener final : public LinkOpener {
public:
    std::vector<std::string> opened;
    std::vector<std::string> refused;
    bool open(std::string_view url) override {
        (isOpenableLink(url) ? opened : refused).emplace_back(url);
        return isOpenableLink(url);
    }
};

// Every platform service as a double; platform() hands out the same objects behind the interfaces.
class FakePlatform {
public:
    explicit FakePlatform(World& world);

    std::shared_ptr<FakeDeviceInfo> device = std::make_shared<FakeDeviceInfo>();
    std::shared_ptr<Localization> localization = std::make_shared<Localization>();
    std::shared_ptr<DesktopNotifications> notifications = std::make_shared<DesktopNotifications>();
    std::shared_ptr<ScriptedPermissions> permissions;
    std::shared_ptr<FakeFrontCamera> camera = std::make_shared<FakeFrontCamera>();
    std::shared_ptr<FakeShareSheet> share = std::make_shared<FakeShareSheet>();
    std::shared_ptr<FakeImagePicker> imagePicker = std::make_shared<FakeImagePicker>();
    std::shared_ptr<FakeLinkOpener> links = std::make_shared<FakeLinkOpener>();
    std::shared_ptr<DesktopAppControl> app = std::make_shared<DesktopAppControl>();

    // The services as a Platform.
    Platform platform() const;
};

} // namespace engine::testing
