// The settings screen and the promotion screen of the menu scene, built in code.
#pragma once

#include <filesystem>

#include "engine/core/GameObject.h"

namespace kibo {

class settingScript;
class settingLanguage;
class OtherAppScript;

// The two screens (Views to register with the view manager), the language tab the first-run picker calls,
// and the settings screen's tab bar (inside the screen, so it shows and hides with it).
struct SettingsScreens {
    settingScript* settings = nullptr;
    settingLanguage* language = nullptr;
    OtherAppScript* moreApps = nullptr;
    engine::GameObject* settingBar = nullptr;
};

// Localization terms of the two screens.
struct SettingsTerms {
    static constexpr const char* kLanguage = "Language";
    static constexpr const char* kSound = "Sound";
    static constexpr const char* kSupport = "Support";
    static constexpr const char* kShare = "Share";
    static constexpr const char* kRate = "Rate";
    static constexpr const char* kReset = "Reset";
    static constexpr const char* kLanguageTitle = "Learning language";
    static constexpr const char* kMusic = "Music";
    static constexpr const char* kEffects = "Sound effects";
    static constexpr const char* kSupportTitle = "Contact us";
    static constexpr const char* kCall = "Call us";
    static constexpr const char* kEmail = "E-mail";
    static constexpr const char* kWeb = "Website";
    static constexpr const char* kMoreAppsTitle = "More apps for your child";
};

// Build both screens under `screens` with the pictures of `pictureDir`.
SettingsScreens buildSettingsScreens(engine::GameObject& screens, const std::filesystem::path& pictureDir);

} // namespace kibo
