// The learning language of the scene and the interface language of the localization lookup.
#pragma once

#include "framework/core/Lang.h"
#include "framework/core/Singleton.h"

namespace kibo {

// Reads the stored learning language when it starts (or falls back to the device's language) and sets the
// interface language from the device.
class LanguageScript : public engine::Cloneable<LanguageScript, Singleton<LanguageScript>> {
public:
    LanguageScript() = default;
    // A script whose learning language before start-up is `authored`.
    explicit LanguageScript(Lang authored) : currLearningLanguage(authored) {}

    // The learning language, read directly by games and screens.
    Lang currLearningLanguage = Lang::VI;

    // Set the learning language, log "Set Language <name>" and store it under "language" (a value that is
    // no language is refused, logged).
    void SetAppLanguage(Lang language);
    // The learning language of the scene's instance (English without a world).
    static Lang current();
    // The learning language a device language gives when nothing is stored.
    static Lang languageForDevice(bool indonesian, bool vietnamese);

    // Start-up: interface language from the device, learning language from the preferences or the device.
    void awake() override;
};

} // namespace kibo
