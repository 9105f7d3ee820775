// What the app knows about the device it runs on.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// App version text used when the app names none.
inline constexpr const char* kDefaultAppVersion = "1.0.0";

// Device languages the app tells apart.
enum class DeviceLanguage { Other, English, Vietnamese, Indonesian };

// The language of a POSIX locale name ("vi_VN.UTF-8" is Vietnamese, "id_ID" and the older "in_ID" are
// Indonesian); Other for "C", "POSIX", empty and unknown names.
DeviceLanguage languageOfLocale(std::string_view locale);

// Device facts.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    // The device model text (sent to servers; the layout checks it for "iPad").
    virtual std::string model() const = 0;
    // Whether this is a Windows desktop build (never, here).
    virtual bool isWindowsDesktop() const = 0;
    // The device's language.
    virtual DeviceLanguage language() const = 0;
    // The app's version text.
    virtual std::string appVersion() const = 0;
    // The app's data folder, which does not depend on where the app is installed.
    virtual std::filesystem::path dataFolder() const = 0;

    // Whether the device language is Vietnamese.
    bool isVietnamese() const { return language() == DeviceLanguage::Vietnamese; }
    // Whether the device language is Indonesian.
    bool isIndonesian() const { return language() == DeviceLanguage::Indonesian; }
};

// Settings of the desktop device information.
struct DesktopDeviceOptions {
    std::string appVersion = kDefaultAppVersion;
    // Empty: the XDG data directory.
    std::filesystem::path dataFolder;
};

// The desktop: the model is the machine's product name from the firmware tables (or "Linux <machine>"),
// the language comes from LC_ALL, LC_MESSAGES or LANG (the first one set), read once.
class DesktopDeviceInfo final : public DeviceInfo {
public:
    // Device information with the default options.
    DesktopDeviceInfo() : DesktopDeviceInfo(DesktopDeviceOptions{}) {}
    // Device information with the given app version and data folder.
    explicit DesktopDeviceInfo(DesktopDeviceOptions options);
    std::string model() const override { return model_; }
    bool isWindowsDesktop() const override { return false; }
    DeviceLanguage language() const override { return language_; }
    std::string appVersion() const override { return appVersion_; }
    std::filesystem::path dataFolder() const override { return dataFolder_; }

private:
    std::string model_;
    DeviceLanguage language_ = DeviceLanguage::Other;
    std::string appVersion_;
    std::filesystem::path dataFolder_;
};

} // namespace engine
