// The first-run screens and the popups of the menu scene, built in code.
#pragma once

#include <filesystem>

#include "engine/core/GameObject.h"

namespace kibo {

class SelectAgeScript;
class SelectLangScript;
class popupStack;

// The age and language pickers, each a View to register with the view manager.
struct FirstRunScreens {
    SelectAgeScript* age = nullptr;
    SelectLangScript* language = nullptr;
};

// Localization terms of the first-run screens and popups (the form's toasts are popupStack's).
struct FirstRunTerms {
    static constexpr const char* kAgeTitle = "How old is your child?";
    static constexpr const char* kBoy = "Boy";
    static constexpr const char* kGirl = "Girl";
    static constexpr const char* kNext = "Next";
    static constexpr const char* kLanguageTitle = "Choose the learning language";
    static constexpr const char* kGateTitle = "For grown-ups: pick the answer";
    static constexpr const char* kFormTitle = "Tell us about you";
    static constexpr const char* kPhone = "Phone number";
    static constexpr const char* kName = "Your name";
    static constexpr const char* kContinue = "Continue";
};

// Build the pickers under `screens` with the pictures of `pictureDir`.
FirstRunScreens buildFirstRunScreens(engine::GameObject& screens, const std::filesystem::path& pictureDir);
// Build the parent gate and the first-open popup (both hidden) under `canvas`, in front of what it holds,
// carrying the scene's popupStack.
popupStack* buildPopups(engine::GameObject& canvas, const std::filesystem::path& pictureDir);

} // namespace kibo
